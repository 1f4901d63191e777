#include "holidays/storage/ControlCharacters.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(ControlCharacters, AreFoundReplacedAndEscaped) {
    struct Case {
        const char* text;
        bool found;
        const char* replaced;
        const char* escaped;
    };
    // clang-format off
    const Case cases[] = {
        {"Christmas Day",              false, "Christmas Day",          "Christmas Day"},
        {"Caf\xC3\xA9 \xE2\x82\xAC",   false, "Caf\xC3\xA9 \xE2\x82\xAC", "Caf\xC3\xA9 \xE2\x82\xAC"},
        {"bell\aesc\x1b[31mred",       true,  "bell esc [31mred",       "bell\\x07esc\\x1B[31mred"},
        {"tab\there",                  true,  "tab here",               "tab\\x09here"},
        {"line\r\nbreak",              true,  "line  break",            "line\\x0D\\x0Abreak"},
        {"del\x7f",                    true,  "del ",                   "del\\x7F"},
        {"c1 \xC2\x9B" "31m",          true,  "c1  31m",                "c1 \\u009B31m"},
        {"not c1 \xC2\xA0",            false, "not c1 \xC2\xA0",        "not c1 \xC2\xA0"},
        {"cut \xC2",                   false, "cut \xC2",               "cut \xC2"},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(hasControlCharacters(c.text), c.found) << c.text;
        EXPECT_EQ(withoutControlCharacters(c.text), c.replaced) << c.text;
        EXPECT_EQ(escapedControlCharacters(c.text), c.escaped) << c.text;
    }
}

} // namespace
} // namespace quorvel
