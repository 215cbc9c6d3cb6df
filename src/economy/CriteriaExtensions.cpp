/*
 * Treats a list of criteria as one price, testing the whole list before paying from it.
 */
#include "economy/CriteriaExtensions.h"

#include <algorithm>

namespace Fernix::Currency {

bool CriteriaExtensions::CanFulfillCriteria(const std::vector<Criteria>& criteria) {
    return std::all_of(criteria.begin(), criteria.end(),
                       [](const Criteria& c) { return c.CanFulfillCriteria(); });
}

bool CriteriaExtensions::FulfillCriteria(const std::vector<Criteria>& criteria) {
    // This check must finish before the first payment, because a deduction made by the loop is not
    // undone.
    if (!CanFulfillCriteria(criteria)) return false;
    for (const Criteria& criterion : criteria)
        criterion.FulfillCriteria();
    return true;
}

} // namespace Fernix::Currency
