#pragma once
// The work time of every frame of a run, for its mean and its tail: a stutter shows in the worst
// frames and the high percentiles, never in the mean.

#include <vector>

namespace Fernix::Platform {

class FrameTimes {
public:
    void Add(double milliseconds);

    int Count() const { return static_cast<int>(m_milliseconds.size()); }
    // Zero for no frames.
    double Mean() const;
    // The nearest-rank percentile: the smallest time that `fraction` (0 to 1) of the frames do
    // not exceed. Zero for no frames; std::invalid_argument for a fraction outside 0 to 1.
    double Percentile(double fraction) const;
    double Worst() const;
    // Which frame (0 the first added) was the worst; -1 for no frames.
    int WorstIndex() const;

private:
    std::vector<double> m_milliseconds;
};

} // namespace Fernix::Platform
