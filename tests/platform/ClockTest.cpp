#include "platform/Clock.h"

#include "ScopedEnv.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace quorvel::clock {
namespace {

using testing::ScopedEnv;

TEST(Clock, SplashHoldIsBoundedAndBadValuesAreRefused) {
    struct Case {
        std::optional<std::string> value;
        std::int64_t hold;
        bool refused;
    };
    // clang-format off
    const Case cases[] = {
        {std::nullopt,                   DefaultSplashHoldMs, false},
        {"0",                            0,                   false},
        {"1500",                         1500,                false},
        {"86400000",                     MaxSplashHoldMs,     false},
        {"86400001",                     MaxSplashHoldMs,     false},
        {"9223372036854775807",          MaxSplashHoldMs,     false}, // the largest int64
        {"99999999999999999999999",      MaxSplashHoldMs,     false},
        {"-1",                           DefaultSplashHoldMs, true},
        {"-99999999999999999999999",     DefaultSplashHoldMs, true},
        {"12ms",                         DefaultSplashHoldMs, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        ScopedEnv splash("QUORVEL_SPLASH_MS", c.value);
        const std::string shown = c.value.value_or("(unset)");
        EXPECT_EQ(splashHoldMs(), c.hold) << shown;
        EXPECT_EQ(*environmentProblem() != '\0', c.refused) << shown;
    }
}

} // namespace
} // namespace quorvel::clock
