/*
 * Reads a typed or pasted text as a date by trying one shape after another: ISO, the weekday-first
 * long form, three digit runs with one separator, then the day-first pattern and the locale's two.
 * A shape that fits also decides, so a date out of range ends as Invalid and is not offered to the
 * next shape. A text that fits none is Unrecognizable. The conventions supply the locale's
 * patterns and the order that settles ambiguous digits.
 */
#include "text/DateReader.h"

#include "date/IsoDate.h"
#include "text/DatePattern.h"
#include "text/PasteRecogniser.h"

#include <array>
#include <optional>

namespace quorvel {
namespace {

// The day-first form written out in full, always read whatever the locale.
constexpr std::string_view LongDayFirst = "d MMMM yyyy";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The text ends at a NUL before the blanks are cut, so blanks just ahead of the NUL go too.
// Leading blanks stay.
std::string_view withoutTrailingBlanks(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    const std::size_t end = text.find_last_not_of(" \t\r\n");
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

// Three runs of digits split by one separator used twice.
struct DigitDate {
    std::array<int, 3> value{};
    std::array<std::size_t, 3> width{};
    char separator = 0;
};

// "29.09.2000" gives the values 29, 9, 2000 and the widths 2, 2, 4. The widths are kept because
// the values lose their leading zeros, and digitReading tells a year from a day or month by width
// alone.
std::optional<DigitDate> digitDate(std::string_view text) {
    DigitDate d;
    std::size_t field = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            // A fifth digit refuses the text, which also keeps each value within an int.
            if (d.width[field] == 4)
                return std::nullopt;
            d.value[field] = d.value[field] * 10 + (c - '0');
            ++d.width[field];
            continue;
        }
        const bool separator = c == '/' || c == '.' || c == '-';
        // A separator needs digits before it and must equal the first one. Refusing a third
        // separator also keeps `field` inside the arrays.
        if (!separator || d.width[field] == 0 || field == 2 ||
            (d.separator != 0 && c != d.separator))
            return std::nullopt;
        d.separator = c;
        ++field;
    }
    if (field != 2 || d.width[2] == 0)
        return std::nullopt;
    return d;
}

// A date in range from fields written with a full year: a year below 100 is no 19xx here.
std::optional<CivilDate> inRange(const WrittenDate& w) {
    if (w.year < 100 || !isDateInRange(w.year, w.month, w.day))
        return std::nullopt;
    return CivilDate::of(TDate(w.day, w.month, w.year));
}

// A missing date means the text had a date's shape but no date in range, hence Invalid and not
// Unrecognizable.
DateReading taken(std::optional<CivilDate> date) {
    if (!date)
        return {{}, DateRefusal::Invalid};
    return {*date, DateRefusal::None};
}

DateReading digitReading(const DigitDate& d, DateOrder order) {
    const bool dayMonth = d.width[0] <= 2 && d.width[1] <= 2;
    // Four digits first are read as year, month, day whatever the order: 2000/9/29 becomes day 29,
    // month 9, year 2000.
    if (d.width[0] == 4 && d.width[1] <= 2 && d.width[2] <= 2)
        return taken(inRange({d.value[2], d.value[1], d.value[0]}));
    if (!dayMonth || d.width[2] != 4)
        return {{}, DateRefusal::Unrecognizable};
    const WrittenDate monthFirst{d.value[1], d.value[0], d.value[2]};
    const WrittenDate dayFirst{d.value[0], d.value[1], d.value[2]};
    const bool preferMonth = order == DateOrder::Mdy;
    // The preferred order wins when both make a date: 03/04/2000 is 4 March under Mdy and 3 April
    // under the other orders. Under Mdy, 29/09/2000 fails as month 29, and the second try reads it
    // day-first.
    if (auto date = inRange(preferMonth ? monthFirst : dayFirst))
        return taken(date);
    return taken(inRange(preferMonth ? dayFirst : monthFirst));
}

} // namespace

DateReading readDateText(std::string_view text, const DateTextConventions& conventions) {
    const std::string_view trimmed = withoutTrailingBlanks(text);
    if (trimmed.empty())
        return {{}, DateRefusal::Unrecognizable};
    // The ISO calls get a bare pointer without a length, so the size is checked first. When the
    // fields can be read but the date is not valid, the answer is Invalid at once.
    if (trimmed.size() == 10) {
        TDate::Civil fields{};
        if (readIsoFields(trimmed.data(), fields)) {
            const CivilDate date = readIsoDate(trimmed.data());
            return date.date.isValid() ? DateReading{date, DateRefusal::None}
                                       : DateReading{{}, DateRefusal::Invalid};
        }
    }
    // No year below 100 is refused ahead of the range check here, unlike in inRange, because in
    // this form it still means 1900 + year.
    if (const auto longDate = parseLongDate(text)) {
        if (!isDateInRange(longDate->year, longDate->month, longDate->day))
            return {{}, DateRefusal::Invalid};
        return {CivilDate::of(TDate(longDate->day, longDate->month, longDate->year)),
                DateRefusal::None};
    }
    if (const auto digits = digitDate(trimmed)) {
        // A dash with the year first is ISO's, and ISO has two-digit months and days.
        if (digits->separator == '-' && digits->width[0] == 4)
            return {{}, DateRefusal::Unrecognizable};
        // An Invalid reading returns as well: 13/32/2000 makes no date in either order and is not
        // tried against the patterns.
        if (DateReading reading = digitReading(*digits, conventions.order);
            reading.refusal != DateRefusal::Unrecognizable)
            return reading;
    }
    // The views borrow the strings of `conventions`, which outlive the loop. The first pattern
    // that fits the text decides, even if its date is out of range.
    for (std::string_view pattern : {LongDayFirst, std::string_view(conventions.shortPattern),
                                     std::string_view(conventions.longPattern)}) {
        if (const auto written = readByPattern(trimmed, pattern))
            return taken(inRange(*written));
    }
    return {{}, DateRefusal::Unrecognizable};
}

DateReading readDateText(std::string_view text) {
    if (text.size() == 10) {
        // A valid ISO date returns before current() is called, so it does not set off a pending
        // conventions source. Anything else goes through the full reading.
        if (const CivilDate date = readIsoDate(text.data()); date.date.isValid())
            return {date, DateRefusal::None};
    }
    return readDateText(text, DateTextConventions::current());
}

std::string wantedDateForms(std::string_view text, DateOrder order) {
    const std::string_view trimmed = withoutTrailingBlanks(text);
    const std::size_t dash = trimmed.find('-');
    // A dash at index 4 means at least four characters stand before it, so the loop's indexing
    // stays in bounds. "2027-1-4" passes and is told YYYY-MM-DD.
    bool yearFirst = dash == 4;
    for (std::size_t i = 0; yearFirst && i < 4; ++i)
        yearFirst = isDigit(trimmed[i]);
    if (yearFirst || order == DateOrder::Ymd)
        return "YYYY-MM-DD";
    return order == DateOrder::Dmy ? "YYYY-MM-DD or DD.MM.YYYY" : "YYYY-MM-DD or MM/DD/YYYY";
}

} // namespace quorvel
