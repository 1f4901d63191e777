/*
 * Splits a date pattern into tokens and walks them to write a date, to read one back or to find
 * the order of its fields. These three share one tokenizer, so they agree on quotes and letter
 * runs. The reader keeps a position in the text that each matched token moves on, and it accepts
 * only when the tokens use up the whole text. Rewriting years to four digits works on the
 * pattern's characters instead and yields another pattern.
 */
#include "text/DatePattern.h"

#include <array>
#include <cstdio>
#include <vector>

namespace quorvel {
namespace {

enum class Field { Literal, Day, Weekday, Month, MonthName, Year };

struct Token {
    Field field = Field::Literal;
    int width = 0;       // letters in the pattern: 1 or 2 for numbers, 3 or 4 for names
    std::string literal; // Field::Literal only
};

// Neighbouring plain characters join into one Literal token, so "d. MMMM yyyy" gives five tokens:
// Day, ". ", MonthName, " " and Year.
std::vector<Token> tokens(std::string_view pattern) {
    std::vector<Token> out;
    const auto literal = [&out](char c) {
        if (out.empty() || out.back().field != Field::Literal)
            out.push_back({Field::Literal, 0, {}});
        out.back().literal += c;
    };
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (c == '\'') {
            // '' is a quote itself; otherwise everything up to the closing quote is text.
            if (i + 1 < pattern.size() && pattern[i + 1] == '\'') {
                literal('\'');
                i += 2;
                continue;
            }
            const std::size_t close = pattern.find('\'', i + 1);
            // An unclosed quote takes the rest of the pattern as text; i then ends up past the
            // size, which stops the outer loop.
            const std::size_t end = close == std::string_view::npos ? pattern.size() : close;
            for (std::size_t k = i + 1; k < end; ++k)
                literal(pattern[k]);
            i = end + 1;
            continue;
        }
        if (c != 'd' && c != 'M' && c != 'y') {
            literal(c);
            ++i;
            continue;
        }
        // A run stops at four letters and a fifth starts a new token: "ddddd" gives a Weekday and
        // then a Day of width 1.
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c && run < 4)
            ++run;
        const int width = static_cast<int>(run);
        if (c == 'y')
            out.push_back({Field::Year, 4, {}});
        else if (c == 'd')
            out.push_back({width >= 3 ? Field::Weekday : Field::Day, width, {}});
        else
            out.push_back({width >= 3 ? Field::MonthName : Field::Month, width, {}});
        i += run;
    }
    return out;
}

// Needs a name of at least three characters: this constructor copies exactly three from the
// pointer and does not stop at a NUL.
std::string shortName(const char* name) {
    return std::string(name, 3);
}

// The longest of `names` (or of their three-letter forms) that `text` starts with: its index.
template <std::size_t n>
std::optional<int> nameAt(std::string_view text, const std::array<const char*, n>& names,
                          bool abbreviated, std::size_t& length) {
    std::optional<int> found;
    length = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::string name = abbreviated ? shortName(names[i]) : std::string(names[i]);
        // Only a strictly longer match replaces the one found, so the first index wins among
        // equals. `length` stays 0 when nothing matches.
        if (text.substr(0, name.size()) == name && name.size() > length) {
            found = static_cast<int>(i);
            length = name.size();
        }
    }
    return found;
}

// One or two digits (at most `most`, exactly `most` when `exact`).
std::optional<int> digitsAt(std::string_view text, std::size_t most, bool exact,
                            std::size_t& length) {
    length = 0;
    int value = 0;
    // Digits beyond `most` are left for the next token: "123" with `most` 2 gives 12 and length 2.
    // The callers pass 2 or 4, so the value cannot overflow an int.
    while (length < most && length < text.size() && text[length] >= '0' && text[length] <= '9')
        value = value * 10 + (text[length++] - '0');
    if (length == 0 || (exact && length != most))
        return std::nullopt;
    return value;
}

} // namespace

std::string withFullYears(std::string_view pattern) {
    std::string out;
    bool quoted = false;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        // Two quotes in a row flip the flag twice and leave it as it was. The quotes are copied
        // too, since the result is tokenized as a pattern later; a y between quotes is text and
        // stays unchanged.
        if (c == '\'')
            quoted = !quoted;
        if (quoted || c != 'y') {
            out += c;
            ++i;
            continue;
        }
        // The whole run of y counts as one year: "d/M/yy" becomes "d/M/yyyy".
        while (i < pattern.size() && pattern[i] == 'y')
            ++i;
        out += "yyyy";
    }
    return out;
}

std::string formatByPattern(TDate date, std::string_view pattern) {
    const TDate::Civil c = date.civil();
    std::string out;
    char number[16];
    for (const Token& t : tokens(pattern)) {
        switch (t.field) {
        case Field::Literal:
            out += t.literal;
            break;
        case Field::Day:
        case Field::Month:
            // Day and Month tokens have width 1 or 2, and only 2 pads: day 5 is "05" for "dd" and
            // "5" for "d".
            std::snprintf(number, sizeof number, t.width == 2 ? "%02d" : "%d",
                          t.field == Field::Day ? c.day : c.month);
            out += number;
            break;
        case Field::Year:
            std::snprintf(number, sizeof number, "%04d", c.year);
            out += number;
            break;
        case Field::Weekday:
            // A date without a weekday name adds nothing here, so the other tokens are still
            // written.
            if (const char* name = weekdayName(date.weekday()))
                out += t.width == 3 ? shortName(name) : std::string(name);
            break;
        case Field::MonthName:
            if (const char* name = monthName(c.month))
                out += t.width == 3 ? shortName(name) : std::string(name);
            break;
        }
    }
    return out;
}

// Matches left to right and never goes back. With "M/d/yyyy", the text "9/29/2000" gives month 9,
// day 29 and year 2000, and the position ends at 9, the size of the text. A field that appears
// twice in the pattern keeps its last value.
std::optional<WrittenDate> readByPattern(std::string_view text, std::string_view pattern) {
    WrittenDate written{0, 0, 0};
    std::size_t at = 0;
    for (const Token& t : tokens(pattern)) {
        // Each length counts characters matched in `rest`, so `at` never passes the end of the
        // text and substr cannot throw.
        const std::string_view rest = text.substr(at);
        std::size_t length = 0;
        std::optional<int> value;
        switch (t.field) {
        case Field::Literal:
            if (rest.substr(0, t.literal.size()) != t.literal)
                return std::nullopt;
            length = t.literal.size();
            // Any value will do: it only marks the token as matched for the test after the switch.
            value = 0;
            break;
        case Field::Day:
            value = digitsAt(rest, 2, false, length);
            written.day = value.value_or(0);
            break;
        case Field::Month:
            value = digitsAt(rest, 2, false, length);
            written.month = value.value_or(0);
            break;
        case Field::Year:
            value = digitsAt(rest, 4, true, length);
            written.year = value.value_or(0);
            break;
        case Field::Weekday:
            value = nameAt(rest, DayNames, t.width == 3, length);
            break;
        case Field::MonthName:
            value = nameAt(rest, MonthNames, t.width == 3, length);
            written.month = value ? *value + 1 : 0;
            break;
        }
        if (!value)
            return std::nullopt;
        at += length;
    }
    // The fields start at 0, so a field the pattern lacks fails here just as a written 0 does, and
    // so does text left over after the last token. Month 13 or day 31 in a short month still
    // passes, so the caller has to check the range.
    if (at != text.size() || written.day == 0 || written.month == 0 || written.year == 0)
        return std::nullopt;
    return written;
}

// Compares the token positions where each field first appears. "d. MMMM yyyy" has the day at 0,
// the month at 2 and the year at 4, which gives Dmy. A weekday does not count as a day.
std::optional<DateOrder> patternOrder(std::string_view pattern) {
    std::size_t day = std::string_view::npos;
    std::size_t month = day;
    std::size_t year = day;
    std::size_t position = 0;
    for (const Token& t : tokens(pattern)) {
        if (t.field == Field::Day && day == std::string_view::npos)
            day = position;
        if ((t.field == Field::Month || t.field == Field::MonthName) &&
            month == std::string_view::npos)
            month = position;
        if (t.field == Field::Year && year == std::string_view::npos)
            year = position;
        ++position;
    }
    if (day == std::string_view::npos || month == std::string_view::npos ||
        year == std::string_view::npos)
        return std::nullopt;
    // Ymd needs the year ahead of both other fields; otherwise its place is ignored and only day
    // against month decides.
    if (year < month && year < day)
        return DateOrder::Ymd;
    return day < month ? DateOrder::Dmy : DateOrder::Mdy;
}

} // namespace quorvel
