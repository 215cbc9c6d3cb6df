/*
 * Keeps the times in the order they were added and works out each figure afresh when asked.
 */
#include "platform/host/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <numeric>
#include <stdexcept>

namespace Fernix::Platform {

void FrameTimes::Add(double milliseconds) {
    m_milliseconds.push_back(milliseconds);
}

double FrameTimes::Mean() const {
    if (m_milliseconds.empty()) return 0.0;
    return std::accumulate(m_milliseconds.begin(), m_milliseconds.end(), 0.0) /
           static_cast<double>(m_milliseconds.size());
}

double FrameTimes::Percentile(double fraction) const {
    // Written as a negation so that NaN is refused too.
    if (!(fraction >= 0.0 && fraction <= 1.0))
        throw std::invalid_argument(
            fmt::format("a percentile needs a fraction from 0 to 1, got {}", fraction));
    if (m_milliseconds.empty()) return 0.0;
    const auto rank =
        static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(m_milliseconds.size())));
    // Sorted in a copy, since WorstIndex needs the original order.
    std::vector<double> sorted = m_milliseconds;
    // Ranks count from 1: 0.99 of 150 frames is 148.5, rounded up to 149, hence index 148. A
    // fraction of 0 gives rank 0, raised to 1 to pick the smallest time.
    const auto nth = sorted.begin() + static_cast<std::ptrdiff_t>(std::max<std::size_t>(rank, 1) - 1);
    std::nth_element(sorted.begin(), nth, sorted.end());
    return *nth;
}

double FrameTimes::Worst() const {
    return m_milliseconds.empty() ? 0.0 : m_milliseconds[static_cast<std::size_t>(WorstIndex())];
}

int FrameTimes::WorstIndex() const {
    if (m_milliseconds.empty()) return -1;
    // Among equal worst times the earliest wins.
    return static_cast<int>(std::max_element(m_milliseconds.begin(), m_milliseconds.end()) -
                            m_milliseconds.begin());
}

} // namespace Fernix::Platform
