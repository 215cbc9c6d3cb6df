#pragma once
// A sprite on a canvas (plain white without one): stretched over the rectangle, nine-sliced by
// the sprite's borders, or filled part way — horizontally, vertically, or radially around a
// corner (90°), an edge (180°) or the centre (360°). It tells layout the sprite's own size.

#include "platform/objects/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutInterfaces.h"

namespace Fernix::Platform {

class Sprite;

class Image : public Graphic, public ILayoutElement {
    FERNIX_REFLECTED(Image)
public:
    enum class Mode { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // fillOrigin values per method.
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
    enum class Origin180 { Bottom, Left, Top, Right };
    enum class Origin360 { Bottom, Right, Top, Left };

    Sprite* GetSprite() const;
    void SetSprite(Sprite* sprite);
    Mode GetMode() const { return m_mode; }
    void SetMode(Mode mode);
    bool PreserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool preserve) { m_preserveAspect = preserve; }
    void SetFillCenter(bool fill) { m_fillCenter = fill; }
    void SetFillMethod(FillMethod method) { m_fillMethod = method; }
    void SetFillOrigin(int origin) { m_fillOrigin = origin; }
    float FillAmount() const { return m_fillAmount; }
    // Kept within [0, 1].
    void SetFillAmount(float amount);
    bool FillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool clockwise) { m_fillClockwise = clockwise; }

    // Sprite pixels per canvas unit.
    float PixelsPerUnit() const;
    // Sizes the rectangle to the sprite's own size.
    void SetNativeSize();

    void PopulateMesh(std::vector<UiMeshPart>& parts) const override;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return 0.0f; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1.0f; }
    float MinHeight() const override { return 0.0f; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1.0f; }
    int LayoutPriority() const override { return 0; }

    static void Describe(TypeBuilder<Image>& t);

protected:
    void OnEnable() override { SetLayoutDirty(); }
    void OnDisable() override;

private:
    float PreferredSize(int axis) const;

    Ref<Sprite> m_sprite;
    Mode m_mode = Mode::Simple;
    bool m_preserveAspect = false;
    bool m_fillCenter = true;
    FillMethod m_fillMethod = FillMethod::Radial360;
    int m_fillOrigin = 0;
    float m_fillAmount = 1.0f;
    bool m_fillClockwise = true;
};

void Describe(TypeBuilder<Image::Mode>& t);
void Describe(TypeBuilder<Image::FillMethod>& t);

} // namespace Fernix::Platform
