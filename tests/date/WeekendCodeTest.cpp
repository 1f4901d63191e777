#include "date/WeekendCode.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(WeekendCode, ReadsTheSpreadsheetsWeekendsAsWorkingDays) {
    struct Row {
        const char* code;
        const char* days; // Monday first, 1 works; nullptr: refused
    };
    // clang-format off
    const Row rows[] = {
        {"1", "1111100"}, {"2", "0111110"}, {"3", "0011111"}, {"4", "1001111"},
        {"5", "1100111"}, {"6", "1110011"}, {"7", "1111001"},
        {"11", "1111110"}, {"12", "0111111"}, {"13", "1011111"}, {"14", "1101111"},
        {"15", "1110111"}, {"16", "1111011"}, {"17", "1111101"},
        // The string form names the days off, the reverse of --days.
        {"0000011", "1111100"}, {"1000001", "0111110"}, {"0000000", "1111111"},
        {"1111111", "0000000"},
        {"0", nullptr}, {"8", nullptr}, {"10", nullptr}, {"18", nullptr}, {"01", nullptr},
        {"+1", nullptr}, {"000011", nullptr}, {"00000110", nullptr}, {"0000021", nullptr},
        {"", nullptr}, {" 1", nullptr},
    };
    // clang-format on
    for (const Row& row : rows) {
        const std::optional<std::string> days = daysFromWeekend(row.code);
        if (row.days)
            EXPECT_EQ(days, std::optional<std::string>(row.days)) << row.code;
        else
            EXPECT_FALSE(days) << row.code;
    }
}

} // namespace
} // namespace quorvel
