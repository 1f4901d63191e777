#include "settings/CountSettings.h"

namespace quorvel {

CountCriteria readCount(Settings& settings) {
    const GroupValues group = settings.read(SettingGroup::Count);
    CountCriteria criteria;
    criteria.setDaysText(group.text(Setting::Days));
    criteria.hol = group.flag(Setting::Hol) ? 1 : 0;
    criteria.early = group.flag(Setting::Early) ? 1 : 0;
    criteria.late = group.flag(Setting::Late) ? 1 : 0;
    criteria.setSkipCode(group.number(Setting::Skip));
    criteria.refresh();
    return criteria;
}

SettingsWrite writeCount(Settings& settings, const CountCriteria& criteria) {
    const std::array<char, 8> days = criteria.daysText();
    GroupWrite group(SettingGroup::Count);
    group.text(Setting::Days, std::string_view(days.data(), 7))
        .number(Setting::Hol, criteria.hol)
        .number(Setting::Early, criteria.early)
        .number(Setting::Late, criteria.late)
        .number(Setting::Skip, criteria.skipCode());
    return settings.write(group);
}

std::optional<CountCriteria> readStoredCountCriteria(std::string& problem) {
    Settings settings;
    if (settings.check(problem) == SettingsStatus::Damaged)
        return std::nullopt;
    problem.clear();
    return readCount(settings);
}

} // namespace quorvel
