/*
 * Finds an unlockable's category in the settings and turns price criteria into text, while
 * checking and fulfilling them is passed on to the criteria code. Texts hold one entry per
 * criterion, either coloured by whether it can be fulfilled or as a plain price.
 */
#include "unlockables/UnlockableExtensions.h"

#include "economy/CriteriaExtensions.h"
#include "unlockables/ApplicationUnlockablesData.h"
#include "unlockables/Unlockable.h"

namespace Fernix::Unlockables {

namespace {

std::string UserDataLine(const Currency::Criteria& criterion) {
    const char* colour = criterion.CanFulfillCriteria() ? "green" : "red";
    return std::string("<color=") + colour + ">" + criterion.GetString() + "</color>" + criterion.Sprite();
}

std::string PriceLine(const Currency::Criteria& criterion) {
    std::string icon = criterion.Sprite();
    // Without a sprite the type's text stands in: type text "X" and 5 required give "X 5".
    if (icon.empty()) icon = criterion.GetTypeString();
    return icon + " " + std::to_string(criterion.amountRequired);
}

} // namespace

UnlockableCategory* UnlockableExtensions::GetCategory(const Unlockable& unlockable) {
    ApplicationUnlockablesData* settings = ApplicationUnlockablesData::Data();
    if (!settings) return nullptr;
    // Iterating by reference matters: the returned pointer leads into the settings' own vector,
    // not to a loop copy, so it must not be kept across changes to that vector. The first match
    // wins when an item sits in several categories.
    for (UnlockableCategory& category : settings->unlockableCategories)
        if (category.Contains(unlockable)) return &category;
    return nullptr;
}

bool UnlockableExtensions::CanFulfillCriteria(const std::vector<Currency::Criteria>& criteria) {
    return Currency::CriteriaExtensions::CanFulfillCriteria(criteria);
}

bool UnlockableExtensions::FulfillCriteria(const std::vector<Currency::Criteria>& criteria) {
    return Currency::CriteriaExtensions::FulfillCriteria(criteria);
}

std::string UnlockableExtensions::GetFormattedString(const std::vector<Currency::Criteria>& unlockables,
                                                     bool includeUserData) {
    // Every criterion adds a newline, the last one too, and an empty list gives an empty text.
    std::string text;
    for (const Currency::Criteria& criterion : unlockables)
        text += (includeUserData ? UserDataLine(criterion) : PriceLine(criterion)) + "\n";
    return text;
}

} // namespace Fernix::Unlockables
