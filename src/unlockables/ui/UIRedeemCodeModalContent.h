#pragma once
// The redeem-code content: a text field ("input"), a button ("button") that redeems what was typed,
// and a line ("error_text") that tells whether the code was taken. The typed code itself is never
// written to the log. A result that arrives once the content is gone is dropped.

#include "ui/modal/UIModalContent.h"

namespace Fernix::UI {

class UIRedeemCodeModalContent : public UIModalContent {
    FERNIX_REFLECTED(UIRedeemCodeModalContent)
public:
    UIRedeemCodeModalContent& Instantiate(Platform::Transform* parentTransform) override;

    static void Describe(Platform::TypeBuilder<UIRedeemCodeModalContent>& t);

private:
    void Redeem();
    void ShowResult(bool redeemed);
    void RelabelFirstOption();
};

} // namespace Fernix::UI
