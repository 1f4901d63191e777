#include "settings/RollSettings.h"

#include "settings/WordValues.h"

namespace quorvel {

std::optional<RollConvention> readWindowRoll(RegCtl& reg) {
    return readWord(reg, CountGroup, "roll", rollFromWord);
}

bool writeWindowRoll(RegCtl& reg, std::optional<RollConvention> roll) {
    return writeWord(reg, CountGroup, "roll", roll ? rollWord(*roll) : "none");
}

} // namespace quorvel
