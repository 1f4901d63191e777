#pragma once

#include "date/TDate.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorvel {

// Indexes of the Actual combo box.
enum ActualIndex : int {
    ActualDays = 0,
    ActualWeeks = 1,
    ActualMonths = 2,
    ActualYears = 3,
};

// The plain calendar difference of two dates (either order) as shown under "Actual", e.g.
// "1 Wk, 3 Days"; "Invalid ComboBox Selection" for an index outside 0..3. Built in place,
// without allocating, so that a batch can format a million of them cheaply.
class ActualText {
public:
    ActualText(TDate a, TDate b, int index);

    std::string_view view() const { return {m_text.data(), m_size}; }
    std::string str() const { return std::string(view()); }

private:
    void appendCount(std::int64_t value, std::string_view singular, std::string_view plural);
    void append(std::string_view text);

    std::array<char, 96> m_text{}; // the longest text has 4 numbers and 4 labels, < 64 chars
    std::size_t m_size = 0;
};

} // namespace quorvel
