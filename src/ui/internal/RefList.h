/*
 * Looks up an engine object in a vector of references by comparing the pointer each entry yields
 * at that moment.
 */
#pragma once
// Lists of engine references searched by object.

#include "platform/objects/Ref.h"

#include <algorithm>
#include <vector>

namespace Fernix::UI::Internal {

// Returns list.end() when nothing matches; a null object matches the first entry whose Get() is
// null.
template <class T, class U> auto FindRef(std::vector<Platform::Ref<T>>& list, const U* object) {
    return std::find_if(list.begin(), list.end(),
                        [object](const Platform::Ref<T>& entry) { return entry.Get() == object; });
}

template <class T, class U> bool HoldsRef(const std::vector<Platform::Ref<T>>& list, const U* object) {
    return std::any_of(list.begin(), list.end(),
                       [object](const Platform::Ref<T>& entry) { return entry.Get() == object; });
}

} // namespace Fernix::UI::Internal
