#include "holidays/ConflictList.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string_view>

namespace quorvel {

void ConflictList::add(std::string text) {
    const auto at = std::upper_bound(m_texts.begin(), m_texts.end(), text);
    m_texts.insert(at, std::move(text));
}

void ConflictList::assign(std::vector<std::string> texts) {
    // Sorting by the first 8 bytes as a big-endian number gives byte order on a compact array;
    // only texts that share those bytes are compared in full.
    struct Key {
        std::uint64_t prefix;
        std::uint32_t index;
    };
    std::vector<Key> keys;
    keys.reserve(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        std::uint64_t prefix = 0;
        for (std::size_t b = 0; b < 8; ++b)
            prefix =
                prefix << 8 | (b < texts[i].size() ? static_cast<unsigned char>(texts[i][b]) : 0u);
        keys.push_back({prefix, static_cast<std::uint32_t>(i)});
    }
    std::sort(keys.begin(), keys.end(), [&](const Key& a, const Key& b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        return texts[a.index] < texts[b.index];
    });
    m_texts.clear();
    m_texts.reserve(texts.size());
    for (const Key& key : keys)
        m_texts.push_back(std::move(texts[key.index]));
}

namespace {

// Writes into a stack buffer without a format parser, since a load may form one text per
// dropped year. The longest text (nine 11-character numbers, two 40-character descriptions and
// the fixed words) is well under the buffer's size.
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

} // namespace

std::string conflictText(const Day& held, const Day& dropped) {
    const auto part = [](std::int32_t base, std::int32_t own) { return base != 0 ? base : own; };
    TextBuilder text;
    text << held.year << "-" << held.month << "-" << held.day << " already defined as "
         << held.descriptionText() << " by base date " << part(held.baseYear, held.year) << "-"
         << part(held.baseMonth, held.month) << "-" << part(held.baseDay, held.day) << " - "
         << dropped.descriptionText() << " defined by base date "
         << part(dropped.baseYear, dropped.year) << "-" << part(dropped.baseMonth, dropped.month)
         << "-" << part(dropped.baseDay, dropped.day) << " ignored";
    return text.text();
}

} // namespace quorvel
