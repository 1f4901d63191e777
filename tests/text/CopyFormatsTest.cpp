#include "text/CopyFormats.h"

#include "text/CopySession.h"
#include "text/PasteRecogniser.h"

#include <gtest/gtest.h>
#include <iterator>

namespace quorvel {
namespace {

TEST(CopyFormats, EveryFormatOfFriday29September2000) {
    const TDate date(29, 9, 2000);
    // clang-format off
    const char* expected[] = {
        "Friday, September 29, 2000", "Friday, 29 September, 2000", "September 29, 2000",
        "29 September, 2000",         "Sep-29-2000",                "29-Sep-2000",
        "9/29/2000",                  "9-29-2000",                  "2000/9/29",
        "2000-9-29",                  "9.29.2000",                  "2000.9.29",
        "29/09/2000",                 "29.09.2000",                 "29 September 2000",
        "2000-09-29",                 "9/29/2000",                  "Friday, September 29, 2000",
    };
    static_assert(std::size(expected) == CopyFormats::Count);
    // clang-format on
    for (int format = 0; format < CopyFormats::Count; ++format)
        EXPECT_EQ(CopyFormats::text(date, format), expected[format]) << "format " << format;
}

TEST(CopyFormats, NoPaddingAndTheEdgesOfTheRange) {
    EXPECT_EQ(CopyFormats::text(TDate(5, 1, 2001), 0), "Friday, January 5, 2001");
    EXPECT_EQ(CopyFormats::text(TDate(5, 1, 2001), 8), "2001/1/5");
    EXPECT_EQ(CopyFormats::text(TDate(5, 1, 2001), 12), "05/01/2001");
    EXPECT_EQ(CopyFormats::text(TDate(5, 1, 2001), 13), "05.01.2001");
    EXPECT_EQ(CopyFormats::text(EarliestDate, 1), "Thursday, 14 September, 1752");
    EXPECT_EQ(CopyFormats::text(LatestDate, 4), "Dec-31-3999");
    EXPECT_EQ(CopyFormats::text(TDate(27, 9, 2000), 0), "Wednesday, September 27, 2000");
    EXPECT_EQ(CopyFormats::text(TDate(27, 9, 2000), 0).size(), CopyFormats::LongestText);
}

TEST(CopyFormats, AnyOtherIndexCopiesInFormatZero) {
    const TDate date(29, 9, 2000);
    for (int format : {CopyFormats::Count, CopyFormats::Count + 1, -1, -2147483647 - 1, 2147483647})
        EXPECT_EQ(CopyFormats::text(date, format), "Friday, September 29, 2000") << format;
}

// Every supported day in every format: no text outgrows the paste limit, pasting it back in
// the same session gives the day, and format 0 is recognised by its shape alone.
TEST(CopyFormats, EverySupportedDayRoundTripsInEveryFormat) {
    const CopySession nothingCopied;
    for (TDate date = EarliestDate; date <= LatestDate; date = date + 1) {
        for (int format = 0; format < CopyFormats::Count; ++format) {
            const std::string text = CopyFormats::text(date, format);
            ASSERT_LE(text.size(), std::size_t{CopyFormats::LongestText}) << text;
            CopySession session;
            session.remember(text, date);
            const PasteResult pasted = recognisePaste(text, session);
            ASSERT_TRUE(pasted.recognised()) << text;
            ASSERT_EQ(pasted.date, date) << text;
        }
        const PasteResult shape = recognisePaste(CopyFormats::text(date, 0), nothingCopied);
        ASSERT_EQ(shape.date, date) << CopyFormats::text(date, 0);
    }
}

} // namespace
} // namespace quorvel
