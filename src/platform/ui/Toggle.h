#pragma once
// An on/off control. A click flips it; its check graphic fades in when on and out when off.
// In a group, turning one on turns the others off, and unless the group allows it the last
// one on cannot be switched off.

#include "platform/events/Event.h"
#include "platform/ui/Selectable.h"

#include <vector>

namespace Fernix::Platform {

class Toggle;

class ToggleGroup : public UIBehaviour {
    FERNIX_REFLECTED(ToggleGroup)
public:
    bool AllowSwitchOff() const { return m_allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { m_allowSwitchOff = allow; }
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;

    // Called by toggles.
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    void NotifyToggleOn(Toggle& toggle, bool sendCallback);

    static void Describe(TypeBuilder<ToggleGroup>& t);

protected:
    // With switching off not allowed, one toggle is on from the start.
    void Start() override;

private:
    bool m_allowSwitchOff = false;
    std::vector<Toggle*> m_toggles;
};

class Toggle : public Selectable, public IPointerClickHandler {
    FERNIX_REFLECTED(Toggle)
public:
    ~Toggle() override;

    Event<bool> onValueChanged;

    bool IsOn() const { return m_isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* group);
    void SetCheckGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& data) override;

    static void Describe(TypeBuilder<Toggle>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool on, bool sendCallback);
    void ShowCheck(bool instant);

    bool m_isOn = false;
    Ref<ToggleGroup> m_group;
    Ref<Graphic> m_graphic;
};

} // namespace Fernix::Platform
