// Usage: veltora_bench <result file> [options of Google Benchmark, such as --benchmark_filter=generate]
#include "base/error.h"
#include "base/files.h"
#include "base/json.h"
#include "figure.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace veltora::bench {
namespace {

struct Result {
    const char* name;
    Budget budget;
    /// None when the measurement failed.
    std::optional<double> value;

    bool isWithinBudget() const { return value && *value <= budget.limit; }
    bool failsTheRun() const { return !value || (budget.isBinding && !isWithinBudget()); }
};

std::vector<Result> results;

void print(const Result& result) {
    const char* verdict = result.isWithinBudget() ? "ok" : result.failsTheRun() ? "FAILED" : "over";
    std::printf("%-32s %10.2f   %-11s %6g   %s\n", result.name, result.value.value_or(NAN),
                result.budget.isBinding ? "at most" : "aimed under", result.budget.limit, verdict);
}

int report(const QString& path) {
    json::object figures;
    std::puts("");
    for (const Result& result : results) {
        print(result);
        if (result.value) {
            figures[result.name] = *result.value;
        }
    }
    writeFileCreating(path, jsonBytes(figures) + '\n');
    return std::ranges::any_of(results, &Result::failsTheRun) ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace

Figure::Figure(const char* name, Budget budget, std::function<double()> measure) {
    const auto run = [name, budget, measure = std::move(measure)](benchmark::State& state) {
        Result& result = results.emplace_back(Result{.name = name, .budget = budget});
        try {
            while (state.KeepRunning()) {
                result.value = measure();
            }
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
        }
    };
    benchmark::RegisterBenchmark(name, run)->Iterations(1)->Unit(benchmark::kMillisecond);
}

} // namespace veltora::bench

int main(int argumentCount, char** arguments) {
    benchmark::Initialize(&argumentCount, arguments);
    // Screens are measured in this process too, and the programs that it starts inherit no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    // Widgets, for the toolkit's own text view that the code editor is measured against.
    const QApplication application(argumentCount, arguments);
    if (argumentCount != 2) {
        std::fputs("Usage: veltora_bench <result file> [--benchmark_filter=<pattern>]\n", stderr);
        return EXIT_FAILURE;
    }
    benchmark::RunSpecifiedBenchmarks();
    return veltora::bench::report(QString::fromLocal8Bit(arguments[1]));
}
