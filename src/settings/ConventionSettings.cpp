#include "settings/ConventionSettings.h"

#include "settings/WordValues.h"

namespace quorvel {

std::optional<WeekStart> readWeekStart(RegCtl& reg) {
    return readWord(reg, OptionsGroup, "weekStart", weekStartFromWord);
}

std::optional<WeekNumbering> readWeekNumbering(RegCtl& reg) {
    return readWord(reg, OptionsGroup, "weekNumbering", weekNumberingFromWord);
}

std::optional<DateOrder> readDateOrder(RegCtl& reg) {
    return readWord(reg, OptionsGroup, "dateOrder", dateOrderFromWord);
}

bool writeWeekStart(RegCtl& reg, WeekStart weekStart) {
    return writeWord(reg, OptionsGroup, "weekStart", weekStartWord(weekStart));
}

bool writeWeekNumbering(RegCtl& reg, WeekNumbering numbering) {
    return writeWord(reg, OptionsGroup, "weekNumbering", weekNumberingWord(numbering));
}

bool writeDateOrder(RegCtl& reg, DateOrder order) {
    return writeWord(reg, OptionsGroup, "dateOrder", dateOrderWord(order));
}

} // namespace quorvel
