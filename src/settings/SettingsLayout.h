#pragma once

#include "date/TDate.h"
#include "settings/CopyFormatCount.h"
#include "settings/RegDefs.h"
#include "settings/SettingsKeys.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quorvel {

// The numbers a stored value may hold that its reader makes use of.
struct NumberRange {
    std::int32_t low;
    std::int32_t high;

    constexpr bool contains(std::int32_t value) const { return value >= low && value <= high; }
};

inline constexpr NumberRange AnyNumber{std::numeric_limits<std::int32_t>::min(),
                                       std::numeric_limits<std::int32_t>::max()};
inline constexpr NumberRange NotNegative{0, std::numeric_limits<std::int32_t>::max()};
inline constexpr NumberRange Positive{1, std::numeric_limits<std::int32_t>::max()};
inline constexpr NumberRange UnitIndexes{0, 3};                         // Calc and Actual `sel`
inline constexpr NumberRange CopyFormatIndexes{0, CopyFormatCount - 1}; // Copy `format`
inline constexpr NumberRange SkipCodes{0, 2};                           // Count `skip`
inline constexpr NumberRange ChoiceCodes{0, 2};            // WindowSels `startWith`, `plusMinus`
inline constexpr NumberRange SavedDates{0, SupportedSpan}; // days after 14 September 1752
inline constexpr NumberRange Amounts{0, 999999};           // six digits, as the amount field holds

// How the program reads one stored value.
struct ValueLayout {
    enum class Form {
        DaysText, // REG_SZ: seven characters 0 or 1, Monday first
        Flag,     // REG_DWORD 0 or 1; any other number reads as on
        Number,   // REG_DWORD within `range`, or `extra`
        Presence, // REG_DWORD whatever its number: that it exists is what counts
        Word,     // REG_SZ: one of `words`
        Choice,   // REG_DWORD: one of `choices`
    };
    // What the reader does with a number outside the range.
    enum class Outside { ReadsAsDefault, ReadAsIs };

    const char* name;
    Form form;
    NumberRange range = AnyNumber;
    Outside outside = Outside::ReadsAsDefault;
    std::optional<std::int32_t> extra = std::nullopt; // one more number the reader knows
    const char* extraMeaning = nullptr;
    std::span<const std::string_view> words = {};
    std::span<const std::int32_t> choices = {};
};

// The layout of the value `name` of the key at `path` (full paths, ASCII case ignored, as the
// store compares them); null for a value the program does not read.
const ValueLayout* findValueLayout(std::string_view path, std::string_view name);

// What stored data gives the program.
struct ValueReading {
    bool expectedForm;   // the type and form the program itself writes
    bool readsAsDefault; // the reader cannot use it and takes the value's default
};
ValueReading readingOf(const ValueLayout& layout, DWORD type, std::span<const std::uint8_t> data);

// What a value takes, in the words of `quorvel settings set`: "--dword 0 or 1" and the like.
std::string expectedFormText(const ValueLayout& layout);

} // namespace quorvel
