/*
 * Builds a timeline of nested tweens and callbacks, stored as time-sorted items in the sequence's
 * record. Appending and joining reduce to inserting at a computed time: the current duration, or
 * the last insertion time. Each change passes through Editable, which throws once the sequence has
 * started, is nested or is gone.
 */
#include "platform/tween/Sequence.h"

#include "platform/tween/TweenArguments.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <stdexcept>

namespace Fernix::Platform {

using TweenDetail::SequenceItem;
using TweenDetail::TweenManager;
using TweenDetail::TweenRecord;

namespace {

// Keeps items in time order, ties in the order they were added.
void Place(TweenRecord& sequence, const SequenceItem& item) {
    std::vector<SequenceItem>& items = sequence.Extras().items;
    // upper_bound stops at the first later item, so with items at 0, 1, 1 and 2 a new one at 1
    // goes to index 3.
    const auto at = std::upper_bound(items.begin(), items.end(), item.time,
                                     [](float time, const SequenceItem& other) { return time < other.time; });
    items.insert(at, item);
    // An item inside the current length leaves it alone; one at 2.5 lasting 1 stretches a duration
    // of 3 to 3.5.
    sequence.duration = std::max(sequence.duration, item.time + item.span);
}

} // namespace

TweenRecord& Sequence::Editable() const {
    TweenRecord* record = Record();
    if (!record) throw std::logic_error("The sequence is no longer active");
    if (record->started || record->IsNested())
        throw std::logic_error("A sequence cannot change once it has started or is inside another sequence");
    return *record;
}

Sequence& Sequence::Append(Tween tween) {
    return Insert(Editable().duration, tween);
}

Sequence& Sequence::Join(Tween tween) {
    return Insert(Editable().Extras().lastInsertTime, tween);
}

Sequence& Sequence::Insert(float atTime, Tween tween) {
    TweenDetail::RequireSeconds(atTime, "A sequence insertion time");
    TweenRecord& sequence = Editable();
    TweenRecord* child = tween.Record();
    if (!child) throw std::logic_error("Only an active tween can be put in a sequence");
    if (child == &sequence) throw std::logic_error("A sequence cannot hold itself");
    if (child->started || child->IsNested())
        throw std::logic_error(
            "A tween that has started, or is in a sequence already, cannot be put in a sequence");
    // The item needs a finite span, which endless loops cannot give.
    if (child->IsEndless()) throw std::logic_error("A tween with endless loops cannot be put in a sequence");
    // The child's delay moves into the item's time and is then cleared, so it is not carried
    // twice.
    const float time = atTime + child->delay;
    child->delay = 0.0f;
    child->delayElapsed = 0.0;
    TweenManager::Current().Nest(*child, sequence);
    Place(sequence, {time, static_cast<float>(child->TotalDuration()), child->Extras().slot, 0});
    // Kept without the child's delay: after inserting at 2 a tween delayed by 0.5, Join starts
    // from 2, not 2.5.
    sequence.Extras().lastInsertTime = atTime;
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    TweenDetail::RequireSeconds(seconds, "A sequence interval");
    // No item is added and lastInsertTime stays, so the gap affects a following Append but not a
    // Join.
    Editable().duration += seconds;
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    TweenDetail::RequireSeconds(seconds, "A sequence interval");
    TweenRecord& sequence = Editable();
    // An equal shift keeps the items sorted; lastInsertTime shifts too, so Join still finds the
    // same tween's start.
    for (SequenceItem& item : sequence.Extras().items)
        item.time += seconds;
    sequence.duration += seconds;
    sequence.Extras().lastInsertTime += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
    return InsertCallback(Editable().duration, std::move(callback));
}

Sequence& Sequence::InsertCallback(float atTime, TweenCallback callback) {
    TweenDetail::RequireSeconds(atTime, "A sequence callback time");
    TweenRecord& sequence = Editable();
    std::vector<TweenCallback>& callbacks = sequence.Extras().itemCallbacks;
    callbacks.push_back(std::move(callback));
    // The item refers to its callback by index in itemCallbacks, so that list must keep its order.
    // lastInsertTime is untouched, so Join skips over callbacks.
    Place(sequence, {atTime, 0.0f, TweenDetail::kNoSlot, callbacks.size() - 1});
    return *this;
}

} // namespace Fernix::Platform
