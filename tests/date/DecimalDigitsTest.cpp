#include "date/DecimalDigits.h"

#include <charconv>
#include <gtest/gtest.h>
#include <string_view>

namespace quorvel {
namespace {

// One rule for digit texts, used by the year fields, the amount and the command line's years.
TEST(DecimalDigits, DigitTextsAndYearTexts) {
    struct Row {
        const char* text;
        bool allDigits;
        bool year;
    };
    // clang-format off
    const Row rows[] = {
        {"", true, false},
        {"7", true, true},
        {"2024", true, true},
        {"0000", true, true}, // a year text; the range check refuses it
        {"12345", true, false},
        {"20x4", false, false},
        {" 2024", false, false},
        {"-1", false, false},
        {"\xD9\xA3", false, false}, // an Arabic-Indic digit is not '0'..'9'
    };
    // clang-format on
    for (const Row& row : rows) {
        EXPECT_EQ(isAllDigits(row.text), row.allDigits) << row.text;
        EXPECT_EQ(isYearText(row.text), row.year) << row.text;
    }
}

// Each writer against std::to_chars over its range: the general one over every value below
// 10^6, the powers of ten and strides through the rest of 32 bits.
TEST(DecimalDigits, WritersAgreeWithToChars) {
    struct Row {
        const char* name;
        char* (*write)(char*, std::uint32_t);
        std::uint64_t end;
    };
    const Row rows[] = {
        {"small", writeSmallDecimal, 100},
        {"short", writeShortDecimal, 10'000},
        {"general", writeDecimal, std::uint64_t{1} << 32},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto check = [&](std::uint32_t value) {
            char written[16], expected[16];
            const char* end = row.write(written, value);
            const char* expectedEnd = std::to_chars(expected, expected + 16, value).ptr;
            ASSERT_EQ(std::string_view(written, static_cast<std::size_t>(end - written)),
                      std::string_view(expected, static_cast<std::size_t>(expectedEnd - expected)));
        };
        for (std::uint64_t v = 0; v < row.end; v += v < 1'000'000     ? 1
                                                    : v < 100'000'000 ? 9'973
                                                                      : 999'983)
            check(static_cast<std::uint32_t>(v));
        for (std::uint64_t p = 1; p < row.end; p *= 10) {
            check(static_cast<std::uint32_t>(p - 1));
            check(static_cast<std::uint32_t>(p));
        }
        check(static_cast<std::uint32_t>(row.end - 1));
    }
}

} // namespace
} // namespace quorvel
