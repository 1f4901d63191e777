#include "date/MarkedWeekdays.h"

#include <limits>

namespace quorvel {

MarkedWeekdays::MarkedWeekdays(const HolidaySet& holidays, std::uint8_t weekdayMask) {
    std::vector<std::uint32_t> days; // ascending, as nextMarked hands them over
    constexpr std::uint32_t Last = std::numeric_limits<std::uint32_t>::max();
    for (TDate d = holidays.nextMarked(TDate(1u)); d.isValid();
         d = d.julian() == Last ? TDate() : holidays.nextMarked(d + 1)) {
        if ((weekdayMask >> (d.julian() % 7)) & 1u) // day number 0 mod 7 is a Monday
            days.push_back(d.julian());
    }
    if (days.empty())
        return;
    m_base = days.front();
    const std::uint64_t words = (days.back() - m_base) / 32 + 1;
    m_span = 32 * words;
    m_words.assign(words + 1, Word{});
    for (std::uint32_t day : days) {
        const std::uint64_t offset = day - m_base;
        m_words[offset / 32].bits |= std::uint32_t{1} << (offset % 32);
    }
    std::uint32_t running = 0;
    for (Word& word : m_words) {
        word.before = running;
        running += bitCount(word.bits);
    }
}

} // namespace quorvel
