#include "text/DateReader.h"

#include "date/IsoDate.h"
#include "text/CopyFormats.h"
#include "text/DatePattern.h"

#include <gtest/gtest.h>
#include <string>

namespace quorvel {
namespace {

// A user in Germany: day first, and the locale's forms as its short and long patterns read.
DateTextConventions german() {
    return {DateOrder::Dmy, withFullYears("dd.MM.yy"), "dddd, d. MMMM yyyy"};
}

std::string outcome(const std::string& text, const DateTextConventions& conventions) {
    const DateReading reading = readDateText(text, conventions);
    switch (reading.refusal) {
    case DateRefusal::None:
        return isoDate(reading.date.date);
    case DateRefusal::Invalid:
        return "invalid";
    case DateRefusal::Unrecognizable:
        break;
    }
    return "unrecognizable";
}

TEST(DateReader, FormsAndOrders) {
    struct Row {
        const char* text;
        const char* us;     // read with the US conventions
        const char* german; // read with the German ones
    };
    // clang-format off
    const Row rows[] = {
        {"2000-09-29",                   "2000-09-29",     "2000-09-29"},
        {"2000-09-29\r\n",               "2000-09-29",     "2000-09-29"},
        {"2000-02-30",                   "invalid",        "invalid"},
        {"2027-1-4",                     "unrecognizable", "unrecognizable"}, // ISO or nothing
        {"0099-01-01",                   "invalid",        "invalid"},
        {"04/01/2027",                   "2027-04-01",     "2027-01-04"}, // ambiguous
        {"04.01.2027",                   "2027-04-01",     "2027-01-04"},
        {"04-01-2027",                   "2027-04-01",     "2027-01-04"},
        {"29/09/2000",                   "2000-09-29",     "2000-09-29"}, // one order only
        {"9.29.2000",                    "2000-09-29",     "2000-09-29"},
        {"29.09.2000",                   "2000-09-29",     "2000-09-29"},
        {"2000/9/29",                    "2000-09-29",     "2000-09-29"},
        {"2000.09.29",                   "2000-09-29",     "2000-09-29"},
        {"13/13/2000",                   "invalid",        "invalid"},
        {"31.02.2027",                   "invalid",        "invalid"},
        {"13.09.1752",                   "invalid",        "invalid"},
        {"01/01/0099",                   "invalid",        "invalid"}, // no 19xx here
        {"4/1/27",                       "unrecognizable", "unrecognizable"},
        {"29/09-2000",                   "unrecognizable", "unrecognizable"},
        {"29 September 2000",            "2000-09-29",     "2000-09-29"},
        {"29 september 2000",            "unrecognizable", "unrecognizable"},
        {"Friday, September 29, 2000",   "2000-09-29",     "2000-09-29"},
        {"Friday, 29. September 2000",   "unrecognizable", "2000-09-29"}, // German long form
        {"Friday, 29. September 2000 x", "unrecognizable", "unrecognizable"},
        {"Sep-29-2000",                  "unrecognizable", "unrecognizable"},
        {"",                             "unrecognizable", "unrecognizable"},
        {"   ",                          "unrecognizable", "unrecognizable"},
    };
    // clang-format on
    for (const Row& r : rows) {
        EXPECT_EQ(outcome(r.text, DateTextConventions()), r.us) << '"' << r.text << '"';
        EXPECT_EQ(outcome(r.text, german()), r.german) << '"' << r.text << '"';
    }
}

// What Copy Date writes in the new formats reads back without the session's help, for a US
// and for a German user; the day-first all-digit forms only where they are the user's order.
TEST(DateReader, EveryDayInTheNewFormatsReadsBack) {
    const struct {
        DateTextConventions conventions;
        int firstFormat;
    } users[] = {{DateTextConventions(), 14}, {german(), 12}};
    for (const auto& [conventions, firstFormat] : users) {
        DateTextConventions::setCurrent(conventions);
        for (TDate date = EarliestDate; date <= LatestDate; date = date + 1) {
            for (int format = firstFormat; format < CopyFormats::Count; ++format) {
                const std::string text = CopyFormats::text(date, format);
                const DateReading reading = readDateText(text, conventions);
                ASSERT_EQ(reading.date.date, date) << text;
                ASSERT_EQ(reading.date.civil.day, date.day()) << text;
            }
        }
    }
    DateTextConventions::setCurrent({});
}

TEST(DateReader, TheFormsNamedWhenADateIsNotRead) {
    EXPECT_EQ(wantedDateForms("2027-1-4", DateOrder::Dmy), "YYYY-MM-DD");
    EXPECT_EQ(wantedDateForms("soon", DateOrder::Mdy), "YYYY-MM-DD or MM/DD/YYYY");
    EXPECT_EQ(wantedDateForms("soon", DateOrder::Dmy), "YYYY-MM-DD or DD.MM.YYYY");
    EXPECT_EQ(wantedDateForms("soon", DateOrder::Ymd), "YYYY-MM-DD");
}

TEST(DatePattern, LocaleForms) {
    const TDate date(5, 1, 2001);
    struct Row {
        const char* pattern;
        const char* text;
        DateOrder order;
    };
    // clang-format off
    const Row rows[] = {
        {"dd.MM.yy",                    "05.01.2001",                  DateOrder::Dmy},
        {"M/d/yy",                      "1/5/2001",                    DateOrder::Mdy},
        {"yyyy/MM/dd",                  "2001/01/05",                  DateOrder::Ymd},
        {"dddd, d MMMM yyyy",           "Friday, 5 January 2001",      DateOrder::Dmy},
        {"ddd d MMM yyyy",              "Fri 5 Jan 2001",              DateOrder::Dmy},
        {"dddd d 'de' MMMM 'de' yyyy",  "Friday 5 de January de 2001", DateOrder::Dmy},
        {"yyyy. MM. dd.",               "2001. 01. 05.",               DateOrder::Ymd},
        {"d'''d' MMMM yyyy",            "5'd January 2001",            DateOrder::Dmy},
    };
    // clang-format on
    for (const Row& r : rows) {
        const std::string pattern = withFullYears(r.pattern);
        EXPECT_EQ(formatByPattern(date, pattern), r.text) << r.pattern;
        const auto read = readByPattern(r.text, pattern);
        ASSERT_TRUE(read) << r.pattern;
        EXPECT_EQ(TDate(read->day, read->month, read->year), date) << r.pattern;
        EXPECT_EQ(patternOrder(r.pattern), r.order) << r.pattern;
    }
    EXPECT_FALSE(readByPattern("5 January", "d MMMM"));
    EXPECT_FALSE(patternOrder("d MMMM"));
}

} // namespace
} // namespace quorvel
