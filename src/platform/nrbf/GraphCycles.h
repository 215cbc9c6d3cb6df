#pragma once
// Whether links among nodes form a cycle; iterative, so any graph depth is fine.

#include "platform/nrbf/NrbfGraph.h"

#include <vector>

namespace Fernix::Platform::Nrbf::Internal {

bool HasCycle(const std::vector<NodePtr>& nodes);

} // namespace Fernix::Platform::Nrbf::Internal
