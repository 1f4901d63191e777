#include "date/DateConventions.h"

#include <array>

namespace quorvel {
namespace {

template <typename Enum, std::size_t N>
std::optional<Enum> fromWord(std::string_view word, const std::array<Enum, N>& values,
                             std::string_view (*wordOf)(Enum)) {
    for (Enum v : values)
        if (wordOf(v) == word)
            return v;
    return std::nullopt;
}

} // namespace

std::optional<WeekStart> weekStartFromWord(std::string_view word) {
    return fromWord(word, std::array{WeekStart::Sunday, WeekStart::Monday}, weekStartWord);
}

std::optional<WeekNumbering> weekNumberingFromWord(std::string_view word) {
    return fromWord(word, std::array{WeekNumbering::Us, WeekNumbering::Iso}, weekNumberingWord);
}

std::optional<DateOrder> dateOrderFromWord(std::string_view word) {
    return fromWord(word, std::array{DateOrder::Mdy, DateOrder::Dmy, DateOrder::Ymd},
                    dateOrderWord);
}

} // namespace quorvel
