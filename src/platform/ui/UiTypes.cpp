/*
 * Touches the type description of each UI asset and component that content may name, in one
 * function with no state of its own. The results of the TypeOf calls are dropped, as they are made
 * for their effect alone.
 */
#include "platform/ui/UiTypes.h"

#include "platform/text/Font.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasParticles.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Mask.h"
#include "platform/ui/PageScrollView.h"
#include "platform/ui/RadialLayoutGroup.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/StyledText.h"
#include "platform/ui/Texture2D.h"
#include "platform/ui/Toggle.h"

namespace Fernix::Platform {

// Assets come first, then RectTransform, then the components. A new UI type that content should
// name needs its own line here and its header above; being derived from a listed type does not add
// it to this list.
void RegisterUiTypes() {
    TypeOf<Font>();
    TypeOf<Texture2D>();
    TypeOf<Sprite>();
    TypeOf<SpriteAtlas>();
    TypeOf<RectTransform>();
    TypeOf<Canvas>();
    TypeOf<CanvasScaler>();
    TypeOf<CanvasGroup>();
    TypeOf<Image>();
    TypeOf<RawImage>();
    TypeOf<CanvasParticles>();
    TypeOf<StyledText>();
    TypeOf<Mask>();
    TypeOf<RectMask2D>();
    TypeOf<Button>();
    TypeOf<Toggle>();
    TypeOf<ToggleGroup>();
    TypeOf<Slider>();
    TypeOf<InputField>();
    TypeOf<LayoutElement>();
    TypeOf<HorizontalLayoutGroup>();
    TypeOf<VerticalLayoutGroup>();
    TypeOf<GridLayoutGroup>();
    TypeOf<RadialLayoutGroup>();
    TypeOf<ContentSizeFitter>();
    TypeOf<ScrollRect>();
    TypeOf<PageScrollView>();
    TypeOf<EventSystem>();
}

} // namespace Fernix::Platform
