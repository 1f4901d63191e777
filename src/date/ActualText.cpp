#include "date/ActualText.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace quorvel {
namespace {

// A label padded to eight bytes so that it is copied in one fixed-size move.
struct Label {
    char text[8];
    std::size_t size;
};

constexpr Label Yr{" Yr", 3}, Yrs{" Yrs", 4}, Mth{" Mth", 4}, Mths{" Mths", 5}, Wk{" Wk", 3},
    Wks{" Wks", 4}, Day{" Day", 4}, Days{" Days", 5};

char* count(char* out, std::int64_t value, const Label& singular, const Label& plural) {
    out = std::to_chars(out, out + 24, value).ptr;
    const Label& label = value == 1 ? singular : plural;
    std::copy_n(label.text, sizeof label.text, out);
    return out + label.size;
}

char* separator(char* out) {
    *out++ = ',';
    *out++ = ' ';
    return out;
}

} // namespace

char* ActualText::write(char* out, TDate a, TDate b, int index) {
    const TDate earlier = std::min(a, b);
    const TDate later = std::max(a, b);
    const std::int64_t days = later - earlier;
    if (index == ActualDays)
        return count(out, days, Day, Days);
    if (index == ActualWeeks)
        return count(separator(count(out, days / 7, Wk, Wks)), days % 7, Day, Days);
    if (index != ActualMonths && index != ActualYears) {
        constexpr std::string_view invalid = "Invalid ComboBox Selection";
        std::memcpy(out, invalid.data(), invalid.size());
        return out + invalid.size();
    }

    const TDate::Civil e = earlier.civil();
    const TDate::Civil l = later.civil();
    std::int64_t years = 0;
    std::int64_t months = 0;
    if (index == ActualMonths) {
        months = 12 * (l.year - e.year) + (l.month - e.month);
    } else {
        years = l.year - e.year;
        if (l.month < e.month || (l.month == e.month && l.day < e.day)) {
            --years;
            months = l.month + 12 - e.month;
        } else {
            months = l.month - e.month;
        }
    }
    // A short last month borrows the length of the earlier date's month, not the one before L.
    std::int64_t rest = l.day - e.day;
    if (l.day < e.day) {
        --months;
        rest = l.day + TDate::daysInMonth(e.month, e.year) - e.day;
    }
    years = std::max<std::int64_t>(years, 0);
    months = std::max<std::int64_t>(months, 0);

    if (index == ActualYears)
        out = separator(count(out, years, Yr, Yrs));
    out = separator(count(out, months, Mth, Mths));
    out = separator(count(out, rest / 7, Wk, Wks));
    return count(out, rest % 7, Day, Days);
}

} // namespace quorvel
