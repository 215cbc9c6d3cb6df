/*
 * Searches depth first for a link that leads back to a node still being explored. An explicit
 * stack of frames replaces recursion, and marks shared by all starting nodes let each reachable
 * node be expanded only once. Strings and values that are not nodes end a branch.
 */
#include "platform/nrbf/GraphCycles.h"

#include <unordered_map>

namespace Fernix::Platform::Nrbf::Internal {

namespace {

std::span<const Value> ChildrenOf(const Node& node) {
    switch (node.Kind()) {
    case NodeKind::Class:
        return static_cast<const ClassNode&>(node).Values();
    case NodeKind::Array:
        return static_cast<const ArrayNode&>(node).Items();
    case NodeKind::String:
        break;
    }
    return {};
}

// Unseen must stay the zero value, because marks[...] creates missing entries as zero.
enum class Mark : std::uint8_t { Unseen, OnPath, Done };

} // namespace

bool HasCycle(const std::vector<NodePtr>& nodes) {
    std::unordered_map<const Node*, Mark> marks;
    struct Frame {
        const Node* node;
        std::size_t nextChild;
    };
    std::vector<Frame> path;
    for (const NodePtr& start : nodes) {
        if (marks[start.get()] != Mark::Unseen) continue;
        marks[start.get()] = Mark::OnPath;
        path.push_back({start.get(), 0});
        while (!path.empty()) {
            Frame& top = path.back();
            const std::span<const Value> children = ChildrenOf(*top.node);
            if (top.nextChild == children.size()) {
                marks[top.node] = Mark::Done;
                path.pop_back();
                continue;
            }
            // The index moves on before the push below, which may reallocate path and leave top
            // dangling.
            const Node* child = children[top.nextChild++].TryNode();
            if (!child) continue;
            Mark& mark = marks[child];
            // Only a node on the current path closes a cycle; a Done node is merely shared by
            // several parents.
            if (mark == Mark::OnPath) return true;
            if (mark == Mark::Unseen) {
                mark = Mark::OnPath;
                path.push_back({child, 0});
            }
        }
    }
    return false;
}

} // namespace Fernix::Platform::Nrbf::Internal
