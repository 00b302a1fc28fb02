/*
 * Compares two pieces of work by the least processor time each needs over 21 alternating rounds;
 * the shorter overload hands the longer one an empty set-up.
 */
#include "figure.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace veltora::bench {
namespace {

// Counts the time of the whole process, its other threads included, but not time spent waiting.
// The result is in clock ticks, a unit that cancels out in the ratio.
double processorTimeOf(const std::function<void()>& work) {
    const std::clock_t start = std::clock();
    work();
    return static_cast<double>(std::clock() - start);
}

} // namespace

double costRatio(const std::function<void()>& work, const std::function<void()>& reference) {
    const auto nothing = [] {};
    return costRatio(nothing, work, nothing, reference);
}

double costRatio(const std::function<void()>& prepareWork, const std::function<void()>& work,
                 const std::function<void()>& prepareReference, const std::function<void()>& reference) {
    constexpr int roundCount = 21;
    double bestWork = INFINITY;
    double bestReference = INFINITY;
    for (int round = 0; round < roundCount; ++round) {
        prepareWork();
        bestWork = std::min(bestWork, processorTimeOf(work));
        prepareReference();
        bestReference = std::min(bestReference, processorTimeOf(reference));
    }
    return bestWork / bestReference;
}

} // namespace veltora::bench
