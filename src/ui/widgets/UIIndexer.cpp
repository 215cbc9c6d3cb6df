/*
 * Turns the authored records of a template into a map from key to component, which Find then
 * reads.
 */
#include "ui/widgets/UIIndexer.h"

#include <stdexcept>

namespace Fernix::UI {

void UIIndexer::Describe(Platform::TypeBuilder<UIIndexer>& t) {
    t.Name("Fernix.UI.UIIndexer").Base<Behaviour>();
    t.Field("m_index", &UIIndexer::m_index);
}

void UIIndexer::Index::Describe(Platform::TypeBuilder<Index>& t) {
    t.Name("Fernix.UI.UIIndexer+Index");
    t.Field("component", &Index::component).Field("key", &Index::key);
}

UIIndexer& UIIndexer::ForceIndex() {
    // A filled map is kept, so records added to m_index later are not picked up.
    if (!index.empty()) return *this;
    for (const Index& record : m_index)
        if (!index.emplace(record.key, record.component).second)
            throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                        record.key);
    return *this;
}

Platform::Component* UIIndexer::Find(std::string_view key) const {
    // The map's std::less<> comparison lets the string_view be looked up without building a
    // string.
    const auto it = index.find(key);
    return it == index.end() ? nullptr : it->second.Get();
}

} // namespace Fernix::UI
