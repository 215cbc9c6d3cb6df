#pragma once
// Sizes its own rectangle to what its layout elements ask for (minimum or preferred size),
// per axis, around its pivot; "unconstrained" leaves an axis alone.

#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/UIBehaviour.h"

namespace Fernix::Platform {

class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
    FERNIX_REFLECTED(ContentSizeFitter)
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    void SetHorizontalFit(FitMode fit);
    void SetVerticalFit(FitMode fit);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

    static void Describe(TypeBuilder<ContentSizeFitter>& t);

protected:
    void OnEnable() override { SetLayoutDirty(); }
    void OnDisable() override { SetLayoutDirty(); }

private:
    void Fit(int axis);

    FitMode m_horizontalFit = FitMode::Unconstrained;
    FitMode m_verticalFit = FitMode::Unconstrained;
};

void Describe(TypeBuilder<ContentSizeFitter::FitMode>& t);

} // namespace Fernix::Platform
