#pragma once
// The UI settings asset: shared sprites and colours, the main font and the text sprite sheet, the
// default dialog, option and text templates, the start-up and HUD widgets, and the game-over
// sequence. Loaded from content/settings/Fernix.UI.ApplicationUIData.json.

#include "core/settings/ApplicationDataHolder.h"
#include "platform/math/Color.h"
#include "platform/objects/Ref.h"
#include "ui/modal/GameoverSequenceElement.h"

#include <string>
#include <vector>

namespace Fernix::Platform {
class Font;
class Sprite;
class SpriteAtlas;
} // namespace Fernix::Platform

class ModalOption;
class UIModalTextContent;

namespace Fernix::UI {

class UIHudWidget;
class UIModalWidget;
class UIWidget;

class ApplicationUIData : public GameSettings::ApplicationDataHolder<ApplicationUIData> {
    FERNIX_REFLECTED(ApplicationUIData)
public:
    // One line of the credits.
    struct CreditRow {
        std::string what;
        std::string who;
        static void Describe(Platform::TypeBuilder<CreditRow>& t);
    };

    Platform::Ref<Platform::Sprite> panelBackground;
    Platform::Ref<Platform::Sprite> buttonBackground;
    Platform::Ref<Platform::Sprite> adIcon;
    Platform::Ref<Platform::Sprite> timeIcon;
    Platform::Ref<Platform::Sprite> backIcon;
    Platform::Ref<Platform::Sprite> giftIcon;
    Platform::Ref<Platform::Sprite> unlockablesIcon;
    Platform::Ref<Platform::Sprite> coinIcon;
    Platform::Ref<Platform::Sprite> premiumIcon;
    Platform::Color darkFontColor;
    Platform::Color lightFontColor;
    Platform::Color okColor;
    Platform::Color noColor;
    Platform::Color greenColor;
    Platform::Color normalUnlockableColor;
    Platform::Color rareUnlockableColor;
    Platform::Color superRareUnlockableColor;
    Platform::Ref<UIModalWidget> defaultModal;
    Platform::Ref<ModalOption> defaultModalOption;
    Platform::Ref<UIModalWidget> defaultGameOverModal;
    Platform::Ref<UIModalTextContent> textModalContent;
    std::vector<Platform::Ref<UIWidget>> defaultWidgets;
    bool showGameoverUI = true;
    std::vector<GameoverSequenceElement> gameoverSequenceElements;
    Platform::Ref<UIHudWidget> uiHudWidget;
    std::vector<Platform::Ref<UIWidget>> defaultHUDWidgets;
    Platform::Ref<Platform::Font> mainFont;
    Platform::Ref<Platform::SpriteAtlas> spriteAsset;
    std::vector<CreditRow> creditRows;

    static void Describe(Platform::TypeBuilder<ApplicationUIData>& t);
};

} // namespace Fernix::UI
