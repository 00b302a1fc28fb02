// Usage: veltoraScript <process id of the parent>
//
// Reads one line of JSON, the configuration, and then the script up to the end of the input. Writes the script's result
// as JSON and exits with 0, or writes a message for the user and exits with 1. The parent keeps the time limit.
#include "engine.h"
#include "memory_use.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <mutex>
#include <thread>

namespace veltora::script {
namespace {

constexpr std::size_t mebibyte = 1024 * 1024;
constexpr std::size_t memoryLimit = 512 * mebibyte;
constexpr std::size_t resultLimit = 64 * mebibyte;

/// The first caller has the last word.
[[noreturn]] void finish(const Outcome& outcome) {
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    std::cout << outcome.text << std::flush;
    std::_Exit(outcome.isSuccess ? EXIT_SUCCESS : EXIT_FAILURE);
}

/// A resource limit cannot do this: the engine reserves gigabytes of addresses, and macOS enforces none on memory.
[[noreturn]] void keepWatch(pid_t parent) {
    while (getppid() == parent) {
        if (memoryInUse() > memoryLimit) {
            finish({.text = "The script used more than " + std::to_string(memoryLimit / mebibyte) + " MB of memory"});
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::_Exit(EXIT_FAILURE);
}

Outcome runInput() {
    std::string config;
    std::getline(std::cin, config);
    const std::string source(std::istreambuf_iterator<char>(std::cin), {});
    Outcome outcome = runMain(source, config);
    return outcome.text.size() <= resultLimit ? std::move(outcome)
                                              : Outcome{.text = "The script's result is too large"};
}

} // namespace
} // namespace veltora::script

int main(int argumentCount, char** arguments) {
    using namespace veltora::script;
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    if (argumentCount != 2) {
        finish({.text = "Usage: veltoraScript <process id of the parent>\n"});
    }
    std::thread(keepWatch, std::atoi(arguments[1])).detach();
    finish(runInput());
}
