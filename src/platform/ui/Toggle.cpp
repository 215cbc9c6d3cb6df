/*
 * Keeps a toggle's state, its group and its check graphic in step. Clicks and both public setters
 * meet in Toggle::Set, which stores the state, has the group turn the others off, fades the check
 * and then raises the event. A group holds plain pointers to its toggles, which register when
 * enabled and unregister when disabled, moved to another group or destroyed.
 */
#include "platform/ui/Toggle.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"

#include <algorithm>

namespace Fernix::Platform {

namespace {
constexpr float kCheckFadeSeconds = 0.1f;
}

void ToggleGroup::Describe(TypeBuilder<ToggleGroup>& t) {
    t.Name("ToggleGroup").Base<UIBehaviour>();
    t.Field("allowSwitchOff", &ToggleGroup::m_allowSwitchOff);
}

void ToggleGroup::Start() {
    // Picks the toggle that registered first, through SetIsOn, so its listeners are told.
    if (!m_allowSwitchOff && !AnyTogglesOn() && !m_toggles.empty()) m_toggles.front()->SetIsOn(true);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(m_toggles.begin(), m_toggles.end(), [](const Toggle* t) { return t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    std::copy_if(m_toggles.begin(), m_toggles.end(), std::back_inserter(on),
                 [](const Toggle* t) { return t->IsOn(); });
    return on;
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    if (std::find(m_toggles.begin(), m_toggles.end(), &toggle) == m_toggles.end())
        m_toggles.push_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase(m_toggles, &toggle);
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    // Walks a copy, since a listener run by SetIsOn may enable, disable or regroup toggles and so
    // change m_toggles.
    for (Toggle* other : std::vector<Toggle*>(m_toggles))
        if (other != &toggle) sendCallback ? other->SetIsOn(false) : other->SetIsOnWithoutNotify(false);
}

void Toggle::Describe(TypeBuilder<Toggle>& t) {
    t.Name("Toggle").Base<Selectable>();
    t.Field("isOn", &Toggle::m_isOn);
    t.Field("group", &Toggle::m_group);
    t.Field("graphic", &Toggle::m_graphic);
}

ToggleGroup* Toggle::Group() const {
    return m_group.Get();
}

Toggle::~Toggle() {
    if (ToggleGroup* group = m_group.Get()) group->UnregisterToggle(*this);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* group = m_group.Get()) {
        group->RegisterToggle(*this);
        // When several toggles are authored on, each one enabled turns the earlier ones off, so
        // the last enabled wins; no events are raised for this.
        if (m_isOn && IsLive(group)) group->NotifyToggleOn(*this, false);
    }
    ShowCheck(true);
}

void Toggle::OnDisable() {
    if (ToggleGroup* group = m_group.Get()) group->UnregisterToggle(*this);
    Selectable::OnDisable();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = m_group.Get()) old->UnregisterToggle(*this);
    m_group = group;
    if (group && IsActiveAndEnabled()) {
        group->RegisterToggle(*this);
        if (m_isOn && IsLive(group)) group->NotifyToggleOn(*this, true);
    }
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
    m_graphic = graphic;
    ShowCheck(true);
}

void Toggle::Set(bool on, bool sendCallback) {
    ToggleGroup* group = m_group.Get();
    const bool grouped = group && IsLive(group) && IsActiveAndEnabled();
    // The last toggle on in a group that may not be empty stays on.
    if (!on && m_isOn && grouped && !group->AllowSwitchOff() && group->ActiveToggles().size() == 1) return;
    if (on == m_isOn) return;
    // Stored before the group is notified. If A is on and B is turned on, both count as on when A
    // is told to go off, so the count is 2 and the guard above lets A go.
    m_isOn = on;
    if (on && grouped) group->NotifyToggleOn(*this, sendCallback);
    ShowCheck(false);
    if (sendCallback) onValueChanged.Raise(m_isOn);
}

void Toggle::ShowCheck(bool instant) {
    if (Graphic* check = m_graphic.Get())
        check->CrossFadeAlpha(m_isOn ? 1.0f : 0.0f, instant ? 0.0f : kCheckFadeSeconds, true);
}

void Toggle::OnPointerClick(PointerEventData& /*data*/) {
    if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!m_isOn);
}

} // namespace Fernix::Platform
