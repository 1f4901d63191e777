#include "date/ActualText.h"

#include "date/DecimalDigits.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace quorvel {
namespace {

// A plural label padded to eight bytes so that it is copied in one fixed-size move; each
// singular is its plural without the final 's'.
struct Label {
    char text[8];
    std::uint32_t size;
};

constexpr Label Yrs{" Yrs", 4}, Mths{" Mths", 5}, Wks{" Wks", 4}, Days{" Days", 5};

char* label(char* out, std::uint32_t value, const Label& plural) {
    std::copy_n(plural.text, sizeof plural.text, out);
    return out + plural.size - (value == 1 ? 1 : 0);
}

// Magnitudes stay below 2^32: no two dates are further apart.
char* count(char* out, std::uint32_t value, const Label& plural) {
    return label(writeDecimal(out, value), value, plural);
}

// Values [0, 99] and [0, 9999].
char* smallCount(char* out, std::uint32_t value, const Label& plural) {
    return label(writeSmallDecimal(out, value), value, plural);
}
char* shortCount(char* out, std::uint32_t value, const Label& plural) {
    return label(writeShortDecimal(out, value), value, plural);
}

// Only the fields of invalid dates (before year 1) make negative values.
char* signedCount(char* out, std::int64_t value, const Label& plural) {
    if (value >= 0)
        return count(out, static_cast<std::uint32_t>(value), plural);
    *out++ = '-';
    out = writeDecimal(out, static_cast<std::uint32_t>(-value));
    return label(out, 0, plural);
}

char* separator(char* out) {
    *out++ = ',';
    *out++ = ' ';
    return out;
}

// Weeks and days of a count of days.
char* weeksAndDays(char* out, std::uint32_t days) {
    return count(separator(count(out, days / 7, Wks)), days % 7, Days);
}

// The text, and the numbers it shows handed to `shown` (years, months, weeks, days; 0 for a
// part the unit leaves out), so that a caller wanting both reads neither back from the other.
template <typename Shown>
char* writeShown(char* out, const CivilDate& a, const CivilDate& b, int index, Shown&& shown) {
    // Selections rather than std::min and std::max, whose branch random dates mispredict.
    const bool ordered = a.date.julian() <= b.date.julian();
    if (index == ActualDays || index == ActualWeeks) {
        const auto days = static_cast<std::uint32_t>(ordered ? b.date - a.date : a.date - b.date);
        if (index == ActualDays) {
            shown(0, 0, 0, days);
            return count(out, days, Days);
        }
        shown(0, 0, days / 7, days % 7);
        return weeksAndDays(out, days);
    }
    if (index != ActualMonths && index != ActualYears) {
        constexpr std::string_view invalid = "Invalid ComboBox Selection";
        shown(0, 0, 0, 0);
        std::memcpy(out, invalid.data(), invalid.size());
        return out + invalid.size();
    }

    // Indexes rather than selections, which compile to a branch here.
    const TDate::Civil* const ends[2] = {&a.civil, &b.civil};
    const TDate::Civil& e = *ends[static_cast<std::size_t>(!ordered)];
    const TDate::Civil& l = *ends[static_cast<std::size_t>(ordered)];
    // A year is whole when L's month and day reach E's; a month when L's day reaches E's,
    // and a short last month borrows the length of the earlier date's month, not the one
    // before L. Comparisons as numbers: each is a coin toss for random dates.
    const int yearShort = (l.month < e.month) | ((l.month == e.month) & (l.day < e.day));
    const int monthShort = l.day < e.day;
    const std::int64_t rest = l.day - e.day + monthShort * TDate::daysInMonth(e.month, e.year);
    std::int64_t years = 0;
    std::int64_t months = 0;
    if (index == ActualMonths) {
        months = 12 * (l.year - e.year) + (l.month - e.month) - monthShort;
    } else {
        years = l.year - e.year - yearShort;
        months = l.month - e.month + 12 * yearShort - monthShort;
    }
    years = std::max<std::int64_t>(years, 0);
    months = std::max<std::int64_t>(months, 0);

    // Real dates keep years below 10000, a year's months below 12 and the rest below 31.
    const bool plain =
        rest >= 0 && rest < 31 && (index == ActualMonths || (months < 12 && years < 10000));
    shown(years, months, rest / 7, rest % 7);
    if (!plain) {
        if (index == ActualYears)
            out = separator(signedCount(out, years, Yrs));
        out = separator(signedCount(out, months, Mths));
        out = separator(signedCount(out, rest / 7, Wks));
        return signedCount(out, rest % 7, Days);
    }
    if (index == ActualYears) {
        out = separator(shortCount(out, static_cast<std::uint32_t>(years), Yrs));
        out = separator(smallCount(out, static_cast<std::uint32_t>(months), Mths));
    } else {
        out = separator(count(out, static_cast<std::uint32_t>(months), Mths));
    }
    out = separator(smallCount(out, static_cast<std::uint32_t>(rest / 7), Wks));
    return smallCount(out, static_cast<std::uint32_t>(rest % 7), Days);
}

} // namespace

char* ActualText::write(char* out, const CivilDate& a, const CivilDate& b, int index) {
    return writeShown(out, a, b, index,
                      [](std::int64_t, std::int64_t, std::int64_t, std::int64_t) {});
}

char* ActualText::write(char* out, const CivilDate& a, const CivilDate& b, int index,
                        Numbers& numbers) {
    return writeShown(
        out, a, b, index,
        [&numbers](std::int64_t years, std::int64_t months, std::int64_t weeks, std::int64_t days) {
            numbers = {years, months, weeks, days};
        });
}

char* ActualText::write(char* out, TDate a, TDate b, int index) {
    if (index == ActualMonths || index == ActualYears)
        return write(out, CivilDate::of(a), CivilDate::of(b), index);
    return write(out, CivilDate{a}, CivilDate{b}, index);
}

} // namespace quorvel
