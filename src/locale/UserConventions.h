#pragma once

#include "date/DateConventions.h"
#include "locale/LocaleFacts.h"
#include "text/DateTextConventions.h"

#include <optional>
#include <string_view>

namespace quorvel {

class Settings;

// How this user's weeks and dates run: the calendars' first column, the Week# numbering, and
// how dates are written and read.
struct UserConventions {
    WeekStart weekStart = WeekStart::Sunday;
    WeekNumbering weekNumbering = WeekNumbering::Us;
    DateTextConventions text;

    // The run's conventions (the window's and the command line's): set at start-up and by the
    // Other Options dialog. Until set, the US defaults.
    static const UserConventions& current();
    static void setCurrent(UserConventions conventions);
};

// What a user chose, each convention on its own; nothing leaves the default underneath.
struct ConventionChoices {
    std::optional<WeekStart> weekStart;
    std::optional<WeekNumbering> weekNumbering;
    std::optional<DateOrder> dateOrder;
};

// A locale's defaults: for C, POSIX, an unknown locale and the United States and Canada,
// Sunday, the US numbering, month first and the US forms; otherwise the locale's first day of
// the week, ISO numbering where that is Monday, the order of its short date form, and its short
// (with four-digit years) and long forms.
UserConventions localeConventions(const LocaleFacts& locale);
// The same for a locale name as the environment gives it ("de_DE.UTF-8", "C", "").
UserConventions localeConventions(std::string_view localeName);
// The locale whose dates the environment asks for: LC_ALL, else LC_TIME, else LANG.
UserConventions environmentConventions();

// `defaults` with the stored choices over them and the command line's over both.
UserConventions withChoices(UserConventions defaults, const ConventionChoices& stored,
                            const ConventionChoices& commandLine);

// The choices kept in the settings store.
ConventionChoices storedChoices(Settings& reg);

} // namespace quorvel
