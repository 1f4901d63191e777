#include "holidays/expansion/ConflictText.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string_view>
#include <vector>

namespace quorvel {
namespace {

// Writes into a stack buffer without a format parser, since a scrolling list asks for many
// texts and sorting a date's conflicts forms one per definition on it. The longest text (nine
// 11-character numbers, two 40-character descriptions and the fixed words) is well under the
// buffer's size.
class TextBuilder {
public:
    TextBuilder& operator<<(std::string_view text) {
        m_end = std::copy(text.begin(), text.end(), m_end);
        return *this;
    }
    TextBuilder& operator<<(std::int32_t number) {
        m_end = std::to_chars(m_end, m_buffer + sizeof m_buffer, number).ptr;
        return *this;
    }
    std::string text() const {
        return std::string(m_buffer, static_cast<std::size_t>(m_end - m_buffer));
    }

private:
    char m_buffer[320];
    char* m_end = m_buffer;
};

std::int32_t basePart(std::int32_t base, std::int32_t own) {
    return base != 0 ? base : own;
}

void writeDropped(TextBuilder& text, const Day& dropped) {
    text << dropped.descriptionText() << " defined by base date "
         << basePart(dropped.baseYear, dropped.year) << "-"
         << basePart(dropped.baseMonth, dropped.month) << "-"
         << basePart(dropped.baseDay, dropped.day) << " ignored";
}

} // namespace

std::string conflictText(const Day& held, const Day& dropped) {
    TextBuilder text;
    text << held.year << "-" << held.month << "-" << held.day << " already defined as "
         << held.descriptionText() << " by base date " << basePart(held.baseYear, held.year) << "-"
         << basePart(held.baseMonth, held.month) << "-" << basePart(held.baseDay, held.day)
         << " - ";
    writeDropped(text, dropped);
    return text.text();
}

std::string droppedText(const Day& dropped) {
    TextBuilder text;
    writeDropped(text, dropped);
    return text.text();
}

const std::vector<MonthDayOrder>& monthDaysInTextOrder() {
    static const std::vector<MonthDayOrder> order = [] {
        std::vector<MonthDayOrder> all;
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= 31; ++day)
                all.push_back({month, day});
        const auto text = [](const MonthDayOrder& md) {
            return std::to_string(md.month) + "-" + std::to_string(md.day) + " ";
        };
        std::sort(all.begin(), all.end(), [&](const MonthDayOrder& a, const MonthDayOrder& b) {
            return text(a) < text(b);
        });
        return all;
    }();
    return order;
}

} // namespace quorvel
