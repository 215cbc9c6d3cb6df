/*
 * Registers the UI settings and the credits row with the reflection system, which ties content
 * keys to members. The values are used elsewhere, for example by UIManager, which takes its
 * default widgets, the HUD and the game-over dialog from here.
 */
#include "ui/widgets/ApplicationUIData.h"

#include "platform/text/Font.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"
#include "ui/hud/UIHudWidget.h"
#include "ui/modal/ModalOption.h"
#include "ui/modal/UIModalTextContent.h"
#include "ui/modal/UIModalWidget.h"

namespace Fernix::UI {

void ApplicationUIData::CreditRow::Describe(Platform::TypeBuilder<CreditRow>& t) {
    // The plus sign marks a type nested in ApplicationUIData.
    t.Name("Fernix.UI.ApplicationUIData+CreditRow");
    t.Field("what", &CreditRow::what).Field("who", &CreditRow::who);
}

void ApplicationUIData::Describe(Platform::TypeBuilder<ApplicationUIData>& t) {
    using D = ApplicationUIData;
    t.Name("Fernix.UI.ApplicationUIData").Base<ApplicationDataHolder<ApplicationUIData>>();
    // The strings are the keys in the settings file, so renaming a member must leave its string as
    // it is.
    t.Field("panelBackground", &D::panelBackground).Field("buttonBackground", &D::buttonBackground);
    t.Field("adIcon", &D::adIcon).Field("timeIcon", &D::timeIcon).Field("backIcon", &D::backIcon);
    t.Field("giftIcon", &D::giftIcon).Field("unlockablesIcon", &D::unlockablesIcon);
    t.Field("coinIcon", &D::coinIcon).Field("premiumIcon", &D::premiumIcon);
    t.Field("darkFontColor", &D::darkFontColor).Field("lightFontColor", &D::lightFontColor);
    t.Field("okColor", &D::okColor).Field("noColor", &D::noColor).Field("greenColor", &D::greenColor);
    t.Field("normalUnlockableColor", &D::normalUnlockableColor);
    t.Field("rareUnlockableColor", &D::rareUnlockableColor);
    t.Field("superRareUnlockableColor", &D::superRareUnlockableColor);
    t.Field("defaultModal", &D::defaultModal).Field("defaultModalOption", &D::defaultModalOption);
    t.Field("defaultGameOverModal", &D::defaultGameOverModal).Field("textModalContent", &D::textModalContent);
    // UIManager::Ready adds defaultWidgets after its own list, and showGameoverUI set to false
    // keeps UIManager from opening the game-over dialog.
    t.Field("defaultWidgets", &D::defaultWidgets).Field("showGameoverUI", &D::showGameoverUI);
    t.Field("gameoverSequenceElements", &D::gameoverSequenceElements);
    // UIManager uses defaultHUDWidgets only when uiHudWidget is set, and adds a copy of each to
    // the HUD.
    t.Field("uiHudWidget", &D::uiHudWidget).Field("defaultHUDWidgets", &D::defaultHUDWidgets);
    t.Field("mainFont", &D::mainFont)
        .Field("spriteAsset", &D::spriteAsset)
        .Field("creditRows", &D::creditRows);
}

} // namespace Fernix::UI
