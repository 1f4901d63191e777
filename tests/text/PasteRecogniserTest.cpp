#include "text/PasteRecogniser.h"

#include "text/CInteger.h"
#include "text/CopyFormats.h"
#include "text/CopySession.h"

#include <climits>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace quorvel {
namespace {

constexpr const char* Nothing = "Nothing in Clipboard";
constexpr const char* Unrecognizable = "Unrecognizable Date Format";
constexpr const char* Invalid = "Invalid Date";

struct Row {
    std::string text;
    const char* expected; // the date as YYYY-MM-DD, or the message
};

// What a paste of `text` comes to, as a row states it.
std::string outcome(const std::string& text, const CopySession& session) {
    const PasteResult result = recognisePaste(text, session);
    if (!result.recognised())
        return result.date.isValid() ? "a date with a refusal" : pasteMessage(result.refusal);
    const TDate::Civil c = result.date.civil();
    char iso[40];
    std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", c.year, c.month, c.day);
    return iso;
}

void expectRows(const std::vector<Row>& rows, const CopySession& session) {
    for (const Row& r : rows)
        EXPECT_EQ(outcome(r.text, session), r.expected) << '"' << r.text << '"';
}

// Texts typed or put on the clipboard by another program: none is the session's last copy.
TEST(PasteRecogniser, ForeignTextsInTheShapeOfFormatZero) {
    // clang-format off
    expectRows({
        {"Friday, September 29, 2000",            "2000-09-29"},
        {"Monday, September 29, 2000",            "2000-09-29"}, // weekday not checked
        {"Friday,September 29,2000",              "2000-09-29"},
        {"Friday, September 29, 2000 and more",   "2000-09-29"},
        {"Sunday, January 5, 52",                 "1952-01-05"},
        {"Thursday, September 14, 1752",          "1752-09-14"},
        {"Friday, December 31, 3999",             "3999-12-31"},
        {",,Friday, September 29, 2000",          "2000-09-29"}, // leading commas skipped
        {"Friday,   September  29,  2000",        "2000-09-29"},
        {"Friday, September 29th, 2000AD",        "2000-09-29"}, // atoi stops at a letter
        {"Friday, September 29, 99",              "1999-09-29"},
        {"friday, September 29, 2000",            Unrecognizable}, // case
        {" Friday, September 29, 2000",           Unrecognizable}, // blank first
        {"Friday, Sept 29, 2000",                 Unrecognizable},
        {"Friday, september 29, 2000",            Unrecognizable},
        {"Friday, September 29 2000",             Unrecognizable}, // no comma
        {"Friday, September , 2000",              Unrecognizable}, // no day
        {"Friday, September 0, 2000",             Unrecognizable},
        {"Friday, September 29, 0",               Unrecognizable}, // year 0
        {"Friday, September 29, ",                Unrecognizable},
        {"Friday, September",                     Unrecognizable},
        {"Friday",                                Unrecognizable},
        {"9/29/2000",                             "2000-09-29"}, // all digits, month first
        {"20000929",                              Unrecognizable}, // digits only
        {"Friday, February 30, 2000",             Invalid},
        {"Friday, September 1, 1752",             Invalid}, // before 14 Sep 1752
        {"Saturday, January 1, 4000",             Invalid},
        {"Friday, September 29, 99999",           Invalid},
        {"Friday, May 99999999999, 2000",         Invalid}, // saturates, no overflow
        {"Friday, May -3, 2000",                  Invalid},
        {"",                                      Nothing},
    }, CopySession());
    // clang-format on
}

TEST(PasteRecogniser, OnlyTheFirstThirtyCharactersAndNothingAfterANulAreRead) {
    // clang-format off
    expectRows({
        {"Friday, September 29, 2000    x",       "2000-09-29"},
        {"Wednesday, September 27, 2000X",        "2000-09-27"}, // 30: the X is read
        {"Wednesday, September 27,      2000",    Unrecognizable}, // year cut off
        {"Wednesday, September 27,  20001",       "2000-09-27"}, // the 1 is cut off
        {std::string("Friday, September 29\0, 2000", 27), Unrecognizable},
        {std::string("Friday, September 29, 2000\0junk", 31), "2000-09-29"},
        {std::string("\0Friday, September 29, 2000", 27), Nothing},
        {std::string(100000, ','),                Unrecognizable},
        {std::string(100000, ' '),                Unrecognizable},
        {std::string(100000, '7'),                Unrecognizable},
        {"Friday, Septe\xCC\x81mber 29, 2000",    Unrecognizable},
        {"Friday, September 2\xC3\xA9, 2000",     "2000-09-02"},
    }, CopySession());
    // clang-format on
}

TEST(PasteRecogniser, TheSessionsLastCopyPastesBackExactlyInAnyFormat) {
    CopySession session;
    const TDate date(29, 9, 2000);
    session.remember(CopyFormats::text(date, 4), date);
    ASSERT_EQ(session.lastCopiedText(), "Sep-29-2000");
    // clang-format off
    expectRows({
        {"Sep-29-2000",                           "2000-09-29"},
        {"Sep-29-2000 ",                          Unrecognizable}, // not exact
        {"Sep-29-02000",                          Unrecognizable},
        {"Friday, September 29, 2000",            "2000-09-29"}, // the shape still counts
    }, session);
    // clang-format on

    const TDate other(1, 3, 2001);
    session.remember(CopyFormats::text(other, 5), other);
    expectRows({{"Sep-29-2000", Unrecognizable}, {"1-Mar-2001", "2001-03-01"}}, session);
}

TEST(CStyleInteger, ReadsAsAtoiWithoutOverflow) {
    struct Case {
        const char* text;
        int value;
    };
    // clang-format off
    const Case cases[] = {
        {"29", 29}, {" \t\n\v\f\r29", 29}, {"+29", 29}, {"-29", -29}, {"29th", 29}, {"", 0},
        {"x29", 0}, {"- 29", 0}, {"0029", 29}, {"2147483647", INT_MAX},
        {"2147483648", INT_MAX}, {"-2147483648", INT_MIN}, {"-99999999999999999999", INT_MIN},
        {"99999999999999999999999999999999999999", INT_MAX},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(cStyleInteger(c.text), c.value) << '"' << c.text << '"';
}

} // namespace
} // namespace quorvel
