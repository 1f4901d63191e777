#include "text/CopyFormats.h"

#include <algorithm>
#include <cstdio>

namespace quorvel {

std::string CopyFormats::text(TDate date, int format) {
    const TDate::Civil c = date.civil();
    const char* weekday = weekdayName(date.weekdayNumber());
    const char* month = monthName(c.month);
    const char* abbrev = c.month >= 1 && c.month <= 12 ? MonthAbbrevs[c.month - 1] : "";
    if (!weekday || !month)
        weekday = month = ""; // the invalid date: numbers only, never a null pointer
    char text[64];            // any int fields fit, not only those of valid dates
    int length = 0;
    switch (format) {
    case 1:
        length = std::snprintf(text, sizeof text, "%s, %i %s, %i", weekday, c.day, month, c.year);
        break;
    case 2:
        length = std::snprintf(text, sizeof text, "%s %i, %i", month, c.day, c.year);
        break;
    case 3:
        length = std::snprintf(text, sizeof text, "%i %s, %i", c.day, month, c.year);
        break;
    case 4:
        length = std::snprintf(text, sizeof text, "%s-%i-%i", abbrev, c.day, c.year);
        break;
    case 5:
        length = std::snprintf(text, sizeof text, "%i-%s-%i", c.day, abbrev, c.year);
        break;
    case 6:
        length = std::snprintf(text, sizeof text, "%i/%i/%i", c.month, c.day, c.year);
        break;
    case 7:
        length = std::snprintf(text, sizeof text, "%i-%i-%i", c.month, c.day, c.year);
        break;
    case 8:
        length = std::snprintf(text, sizeof text, "%i/%i/%i", c.year, c.month, c.day);
        break;
    case 9:
        length = std::snprintf(text, sizeof text, "%i-%i-%i", c.year, c.month, c.day);
        break;
    case 10:
        length = std::snprintf(text, sizeof text, "%i.%i.%i", c.month, c.day, c.year);
        break;
    case 11:
        length = std::snprintf(text, sizeof text, "%i.%i.%i", c.year, c.month, c.day);
        break;
    default:
        length = std::snprintf(text, sizeof text, "%s, %s %i, %i", weekday, month, c.day, c.year);
        break;
    }
    if (length < 0)
        length = 0;
    return std::string(text, std::min(static_cast<std::size_t>(length), sizeof text - 1));
}

} // namespace quorvel
