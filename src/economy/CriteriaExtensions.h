#pragma once
// Operations on a whole price: every criterion must be met before any is paid.

#include "economy/Criteria.h"

#include <vector>

namespace Fernix::Currency {

class CriteriaExtensions {
public:
    // True when every criterion can be fulfilled (so for none).
    static bool CanFulfillCriteria(const std::vector<Criteria>& criteria);
    // When every criterion can be fulfilled, fulfils each in order and returns true whatever each
    // payment gives (a later one may fail once an earlier one has paid); otherwise pays nothing.
    static bool FulfillCriteria(const std::vector<Criteria>& criteria);
};

} // namespace Fernix::Currency
