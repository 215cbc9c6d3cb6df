#pragma once
// Settings for everything under an object: an alpha multiplied into every graphic, whether the
// controls take input, and whether graphics are hit by the pointer. Groups combine with the
// groups above them unless one ignores its parents.

#include "platform/ui/UIBehaviour.h"

namespace Fernix::Platform {

class CanvasGroup : public UIBehaviour {
    FERNIX_REFLECTED(CanvasGroup)
public:
    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = alpha; }
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    bool BlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_blocksRaycasts = blocks; }
    bool IgnoreParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore);

    // What the groups in an object and its parents allow there.
    static float AlphaAt(const GameObject& object);
    static bool InteractableAt(const GameObject& object);
    static bool BlocksRaycastsAt(const GameObject& object);

    static void Describe(TypeBuilder<CanvasGroup>& t);

protected:
    void OnEnable() override { NotifySelectables(); }
    void OnDisable() override { NotifySelectables(); }

private:
    void NotifySelectables() const;

    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

} // namespace Fernix::Platform
