#pragma once
// The revive option of the game-over dialog: labelled with buttonText, drawn as an ad option, and a
// click revives the game at once (back to Playing) without playing an ad.

#include "localization/LocalizationKey.h"
#include "ui/modal/options/UIModalAdOption.h"

class UIModalReviveOption : public Fernix::UI::UIModalAdOption {
    FERNIX_REFLECTED(UIModalReviveOption)
public:
    Fernix::Localization::LocalizationKey buttonText;

    Fernix::UI::UIWidget& InstantiateWidget(Fernix::Platform::Transform* parent) override;
    bool CanUseOption() override { return true; }

    static void Describe(Fernix::Platform::TypeBuilder<UIModalReviveOption>& t);
};
