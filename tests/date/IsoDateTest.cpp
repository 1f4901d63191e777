#include "date/IsoDate.h"

#include <gtest/gtest.h>
#include <string>

namespace quorvel {
namespace {

// The plain reading: dashes at 4 and 7, digits elsewhere, a real date in range.
TDate plainReading(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return {};
    int value[3] = {0, 0, 0};
    for (std::size_t i = 0, field = 0; i < 10; ++i) {
        if (i == 4 || i == 7) {
            ++field;
            continue;
        }
        if (text[i] < '0' || text[i] > '9')
            return {};
        value[field] = value[field] * 10 + (text[i] - '0');
    }
    const TDate date(value[2], value[1], value[0]);
    return value[0] >= 1000 && date.isValid() && isInRange(date) ? date : TDate();
}

TEST(IsoDate, EveryDateReadsBackWithItsFields) {
    for (std::uint32_t j = EarliestDate.julian(); j <= LatestDate.julian(); ++j) {
        const TDate date(j);
        const std::string text = isoDate(date);
        const CivilDate read = readIsoDate(text.data());
        const TDate::Civil c = date.civil();
        ASSERT_EQ(read.date, date) << text;
        ASSERT_EQ(read.civil.year, c.year) << text;
        ASSERT_EQ(read.civil.month, c.month) << text;
        ASSERT_EQ(read.civil.day, c.day) << text;
    }
}

TEST(IsoDate, Rejects) {
    const char* rows[] = {
        "1752-09-13", "4000-01-01", "0050-01-01", "9999-12-31",  "2001-02-29",  "1900-02-29",
        "2000-02-30", "2000-04-31", "2000-13-01", "2000-00-10",  "2000-01-00",  "2000-01-32",
        "2000-1-01",  "2000/01/01", "2000-01-1",  "2000-01-011", " 2000-01-01", "",
    };
    for (const char* text : rows)
        EXPECT_FALSE(parseIsoDate(text).isValid()) << text;
    EXPECT_EQ(parseIsoDate("2000-02-29"), TDate(29, 2, 2000));
    EXPECT_EQ(parseIsoDate("2400-02-29"), TDate(29, 2, 2400));
}

// Every byte value at every position of a few dates, against the plain reading.
TEST(IsoDate, EveryByteAtEveryPosition) {
    for (const char* base : {"2000-02-28", "1752-09-14", "3999-12-31", "1999-11-19"}) {
        for (std::size_t at = 0; at < 10; ++at) {
            for (int byte = 0; byte < 256; ++byte) {
                std::string text = base;
                text[at] = static_cast<char>(byte);
                ASSERT_EQ(parseIsoDate(text), plainReading(text))
                    << base << " byte " << byte << " at " << at;
            }
        }
    }
}

} // namespace
} // namespace quorvel
