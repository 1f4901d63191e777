#include "settings/ConventionSettings.h"

namespace quorvel {
namespace {

template <typename Convention>
std::optional<Convention> readWord(Settings& settings, Setting setting,
                                   std::optional<Convention> (*fromWord)(std::string_view)) {
    return fromWord(settings.read(settingDef(setting).group).text(setting));
}

SettingsWrite writeWord(Settings& settings, Setting setting, std::string_view word) {
    return settings.write(GroupWrite(settingDef(setting).group).text(setting, word));
}

} // namespace

std::optional<WeekStart> readWeekStart(Settings& settings) {
    return readWord(settings, Setting::WeekStart, weekStartFromWord);
}

std::optional<WeekNumbering> readWeekNumbering(Settings& settings) {
    return readWord(settings, Setting::WeekNumbering, weekNumberingFromWord);
}

std::optional<DateOrder> readDateOrder(Settings& settings) {
    return readWord(settings, Setting::DateOrder, dateOrderFromWord);
}

SettingsWrite writeWeekStart(Settings& settings, WeekStart weekStart) {
    return writeWord(settings, Setting::WeekStart, weekStartWord(weekStart));
}

SettingsWrite writeWeekNumbering(Settings& settings, WeekNumbering numbering) {
    return writeWord(settings, Setting::WeekNumbering, weekNumberingWord(numbering));
}

SettingsWrite writeDateOrder(Settings& settings, DateOrder order) {
    return writeWord(settings, Setting::DateOrder, dateOrderWord(order));
}

} // namespace quorvel
