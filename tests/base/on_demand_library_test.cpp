#include "base/on_demand_library.h"
#include "support/testing.h"

#include <cstdlib>

namespace veltora::test {
namespace {

TEST(OnDemandLibrary, OneThatIsMissingBindsNothingNotEvenWhatTheProgramHas) {
    for (const OnDemandLibrary& library :
         {OnDemandLibrary::ofSystem("libveltora-missing.so.1"), OnDemandLibrary::ofProgram("libveltora_missing.so")}) {
        EXPECT_FALSE(library.isOpen());
        // The process itself has malloc: a missing library must not fall back to what is loaded already.
        void* (*function)(std::size_t) = &std::malloc;
        EXPECT_FALSE(library.bind(function, "malloc"));
        EXPECT_EQ(function, nullptr);
    }
}

} // namespace
} // namespace veltora::test
