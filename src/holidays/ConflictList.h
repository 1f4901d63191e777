#pragma once

#include "holidays/Day.h"

#include <string>
#include <vector>

namespace quorvel {

// The texts of the occurrences a load dropped because their date was already marked, kept in
// ascending character order (byte-wise, as strcmp orders them).
class ConflictList {
public:
    using const_iterator = std::vector<std::string>::const_iterator;

    bool empty() const { return m_texts.empty(); }
    std::size_t size() const { return m_texts.size(); }
    const_iterator begin() const { return m_texts.begin(); }
    const_iterator end() const { return m_texts.end(); }
    const std::string& operator[](std::size_t i) const { return m_texts[i]; }

    void add(std::string text);                  // O(n), after any equal texts
    void assign(std::vector<std::string> texts); // sorts once
    void clear() { m_texts.clear(); }

private:
    std::vector<std::string> m_texts;
};

// "Y-M-D already defined as <held> by base date ... - <dropped> defined by base date ...
// ignored"; a base part of 0 (a single holiday) is shown as the date's own part.
std::string conflictText(const Day& held, const Day& dropped);

} // namespace quorvel
