/*
 * Turns a date and a format index into text. The civil fields and the English names are looked up
 * once, then a switch picks a printf format; the two locale cases go to formatByPattern with the
 * run's conventions instead. An index without a case of its own falls to the weekday-first long
 * form.
 */
#include "text/CopyFormats.h"

#include "text/DatePattern.h"
#include "text/DateTextConventions.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace quorvel {
namespace {

// printf into a string; the attribute lets the compiler check each format against its fields.
__attribute__((format(printf, 1, 2))) std::string printed(const char* format, ...) {
    char text[64]; // any int fields fit, not only those of valid dates
    std::va_list fields;
    va_start(fields, format);
    const int length = std::vsnprintf(text, sizeof text, format, fields);
    va_end(fields);
    // vsnprintf returns the length the full text would have had, or a negative value on an error.
    // The clamp keeps at most the 63 characters that fit before the NUL, and an error gives an
    // empty string.
    const std::size_t kept =
        length < 0 ? 0 : std::min(static_cast<std::size_t>(length), sizeof text - 1);
    return std::string(text, kept);
}

} // namespace

std::string CopyFormats::text(TDate date, int format) {
    const TDate::Civil c = date.civil();
    const char* weekday = weekdayName(date.weekday());
    const char* month = monthName(c.month);
    // Indexing an array gives no null to test afterwards, so the month is checked first; month 9
    // reads entry 8.
    const char* abbrev = c.month >= 1 && c.month <= 12 ? MonthAbbrevs[c.month - 1] : "";
    if (!weekday || !month)
        weekday = month = ""; // the invalid date: numbers only, never a null pointer
    switch (format) {
    case 1:
        return printed("%s, %i %s, %i", weekday, c.day, month, c.year);
    case 2:
        return printed("%s %i, %i", month, c.day, c.year);
    case 3:
        return printed("%i %s, %i", c.day, month, c.year);
    case 4:
        return printed("%s-%i-%i", abbrev, c.day, c.year);
    case 5:
        return printed("%i-%s-%i", c.day, abbrev, c.year);
    case 6:
        return printed("%i/%i/%i", c.month, c.day, c.year);
    case 7:
        return printed("%i-%i-%i", c.month, c.day, c.year);
    case 8:
        return printed("%i/%i/%i", c.year, c.month, c.day);
    case 9:
        return printed("%i-%i-%i", c.year, c.month, c.day);
    case 10:
        return printed("%i.%i.%i", c.month, c.day, c.year);
    case 11:
        return printed("%i.%i.%i", c.year, c.month, c.day);
    case 12:
        // The widths are minimums filled with zeros: 5 March 2000 gives 05/03/2000 here and
        // 3/5/2000 in format 6.
        return printed("%02i/%02i/%04i", c.day, c.month, c.year);
    case 13:
        return printed("%02i.%02i.%04i", c.day, c.month, c.year);
    case 14:
        return printed("%i %s %i", c.day, month, c.year);
    case Iso:
        return printed("%04i-%02i-%02i", c.year, c.month, c.day);
    case LocaleShort:
        return formatByPattern(date, DateTextConventions::current().shortPattern);
    case LocaleLong:
        return formatByPattern(date, DateTextConventions::current().longPattern);
    default:
        return printed("%s, %s %i, %i", weekday, month, c.day, c.year);
    }
}

} // namespace quorvel
