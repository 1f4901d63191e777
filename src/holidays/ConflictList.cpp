#include "holidays/ConflictList.h"

#include <algorithm>
#include <cstdio>

namespace quorvel {

void ConflictList::add(std::string text) {
    const auto at = std::upper_bound(m_texts.begin(), m_texts.end(), text);
    m_texts.insert(at, std::move(text));
}

void ConflictList::assign(std::vector<std::string> texts) {
    std::sort(texts.begin(), texts.end());
    m_texts = std::move(texts);
}

std::string conflictText(const Day& held, const Day& dropped) {
    const auto part = [](std::int32_t base, std::int32_t own) { return base != 0 ? base : own; };
    // 9 numbers of at most 11 characters, two descriptions of at most 40, 61 fixed characters.
    char buffer[256];
    std::snprintf(buffer, sizeof buffer,
                  "%d-%d-%d already defined as %s by base date %d-%d-%d - %s defined by base "
                  "date %d-%d-%d ignored",
                  held.year, held.month, held.day, held.description.data(),
                  part(held.baseYear, held.year), part(held.baseMonth, held.month),
                  part(held.baseDay, held.day), dropped.description.data(),
                  part(dropped.baseYear, dropped.year), part(dropped.baseMonth, dropped.month),
                  part(dropped.baseDay, dropped.day));
    return buffer;
}

} // namespace quorvel
