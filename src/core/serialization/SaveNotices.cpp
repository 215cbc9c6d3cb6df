/*
 * Keeps the notices in the current context's state: Post adds to both lists, while Take empties
 * only the queue.
 */
#include "core/serialization/SaveNotices.h"

#include "platform/context/Context.h"

#include <algorithm>

namespace Fernix::Serialization {

namespace {

struct NoticeState {
    std::vector<SaveNotice> posted;
    std::vector<SaveNotice> queued;
    Platform::Event<> onPosted;
};

NoticeState& State() {
    return Platform::Context::Current().State<NoticeState>();
}

} // namespace

void SaveNotices::Post(SaveNotice notice) {
    NoticeState& state = State();
    // Checked against posted, not queued, so a notice already taken is not queued again.
    if (std::find(state.posted.begin(), state.posted.end(), notice) != state.posted.end()) return;
    state.posted.push_back(notice);
    state.queued.push_back(notice);
    // Raised last, so a handler that calls Take receives this notice.
    state.onPosted.Raise();
}

std::vector<SaveNotice> SaveNotices::Take() {
    return std::exchange(State().queued, {});
}

Platform::Event<>& SaveNotices::OnPosted() {
    return State().onPosted;
}

} // namespace Fernix::Serialization
