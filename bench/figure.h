// A measured figure with its budget. Defining one is all it takes to have it run, printed and written:
//
//     const Figure startUp("start_up_ms", atMost(300), [] { return measureStartUp(); });
#pragma once

#include <functional>

namespace veltora::bench {

struct Budget {
    double limit = 0;
    /// Whether going over the limit fails the run.
    bool isBinding = true;
};

constexpr Budget atMost(double limit) {
    return {.limit = limit};
}

/// For a figure that depends on the machine too much to fail the run.
constexpr Budget aimedUnder(double limit) {
    return {.limit = limit, .isBinding = false};
}

class Figure {
public:
    /// `measure` runs once, on the main thread of an offscreen `QGuiApplication`. An exception fails the run.
    Figure(const char* name, Budget budget, std::function<double()> measure);
};

/// How many times the processor time of `reference` it takes to do `work`. They take turns, and the best run of each
/// counts, so that a busy machine changes little.
double costRatio(const std::function<void()>& work, const std::function<void()>& reference);

/// The same, where each run needs setting up first; the set-up is not counted.
double costRatio(const std::function<void()>& prepareWork, const std::function<void()>& work,
                 const std::function<void()>& prepareReference, const std::function<void()>& reference);

} // namespace veltora::bench
