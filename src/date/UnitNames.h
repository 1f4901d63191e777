#pragma once

#include <array>

namespace quorvel {

// The items of the unit combo box, by CalcUnit index.
inline constexpr std::array<const char*, 4> CalcUnitNames{"Days", "Weeks", "Months", "Years"};
// The items of the Actual combo box, by ActualIndex.
inline constexpr std::array<const char*, 4> ActualUnitNames{"Days Between", "Weeks Between",
                                                            "Months Between", "Years Between"};

} // namespace quorvel
