#include "dialogs/OtherOptionsChanges.h"

namespace quorvel {
namespace {

constexpr std::size_t at(OtherOption option) {
    return static_cast<std::size_t>(option);
}

} // namespace

OtherOptionsChanges::OtherOptionsChanges(const OtherOptionFlags& owners) {
    m_recorded[at(OtherOption::AlwaysOnTop)] = owners.onTop;
    m_recorded[at(OtherOption::PlaceInSystray)] = owners.sysTray;
    m_recorded[at(OtherOption::ReturnToSystray)] = owners.retSystrayMin;
    m_recorded[at(OtherOption::RetainWindowSelections)] = owners.retWinSels;
    m_recorded[at(OtherOption::CurrentDateLeft)] = owners.curDateLeft;
    m_recorded[at(OtherOption::CurrentDateRight)] = owners.curDateRight;
    m_recorded[at(OtherOption::PromptBeforeClosing)] = owners.promptClose;
    m_recorded[at(OtherOption::SplashMinimum)] = false;
    m_recorded[at(OtherOption::WeekStartsMonday)] = owners.weekStartsMonday;
    m_recorded[at(OtherOption::IsoWeekNumbers)] = owners.isoWeekNumbers;
}

OtherOptionTicks OtherOptionsChanges::initialTicks(ShortcutStates shortcuts) const {
    OtherOptionTicks ticks = m_recorded;
    ticks[at(OtherOption::RunAtStartup)] = shortcuts.startup;
    ticks[at(OtherOption::DesktopShortcut)] = shortcuts.desktop;
    return ticks;
}

bool OtherOptionsChanges::isEnabled(OtherOption option, const OtherOptionTicks& ticks) {
    switch (option) {
    case OtherOption::ReturnToSystray:
        return ticks[at(OtherOption::PlaceInSystray)];
    case OtherOption::CurrentDateLeft:
    case OtherOption::CurrentDateRight:
        return ticks[at(OtherOption::RetainWindowSelections)];
    case OtherOption::SplashMinimum:
        return false;
    default:
        return true;
    }
}

std::vector<int> OtherOptionsChanges::apply(const OtherOptionTicks& ticks,
                                            ShortcutStates shortcuts) {
    std::vector<int> commands;
    for (std::size_t i = 0; i < OtherOptionCount; ++i) {
        const auto option = static_cast<OtherOption>(i);
        const bool shortcut =
            option == OtherOption::RunAtStartup || option == OtherOption::DesktopShortcut;
        const bool state = !shortcut                             ? m_recorded[i]
                           : option == OtherOption::RunAtStartup ? shortcuts.startup
                                                                 : shortcuts.desktop;
        if (state == ticks[i])
            continue;
        commands.push_back(OtherOptionRows[i].command);
        if (!shortcut)
            m_recorded[i] = !m_recorded[i];
    }
    return commands;
}

} // namespace quorvel
