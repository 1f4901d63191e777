#pragma once

#include "date/CivilDate.h"
#include "date/TDate.h"

#include <array>
#include <cstddef>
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
// "1 Wk, 3 Days"; "Invalid ComboBox Selection" for an index outside 0..3.
class ActualText {
public:
    // Room write() may use: four numbers and four labels stay well under 64 characters, and
    // labels are copied eight bytes at a time, so bytes past the end may be written.
    static constexpr std::size_t Room = 96;

    ActualText(TDate a, TDate b, int index)
        : m_size(write(m_text.data(), a, b, index) - m_text.data()) {}

    // Writes the text at `out`, which must have Room bytes, and returns its end. Lets a batch
    // format straight into its output buffer.
    static char* write(char* out, TDate a, TDate b, int index);
    // The same for dates whose fields are at hand already.
    static char* write(char* out, const CivilDate& a, const CivilDate& b, int index);
    // The numbers the text shows, 0 for each part the unit leaves out.
    struct Numbers {
        std::int64_t years = 0, months = 0, weeks = 0, days = 0;
    };
    // The text and its numbers, worked out together.
    static char* write(char* out, const CivilDate& a, const CivilDate& b, int index,
                       Numbers& numbers);

    std::string_view view() const { return {m_text.data(), static_cast<std::size_t>(m_size)}; }
    std::string str() const { return std::string(view()); }

private:
    std::array<char, Room> m_text; // only the first m_size characters are written
    std::ptrdiff_t m_size;
};

} // namespace quorvel
