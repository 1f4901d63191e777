#include "locale/UserConventions.h"

#include "settings/ConventionSettings.h"
#include "text/DatePattern.h"

#include <QLocale>
#include <cstdlib>
#include <string>
#include <utility>

namespace quorvel {
namespace {

UserConventions& theConventions() {
    static UserConventions conventions;
    return conventions;
}

bool keepsUsDefaults(const QLocale& locale) {
    return locale.language() == QLocale::C || locale.territory() == QLocale::UnitedStates ||
           locale.territory() == QLocale::Canada;
}

// "de_DE.UTF-8@euro" names the locale "de_DE".
std::string bareName(std::string_view name) {
    const std::size_t end = name.find_first_of(".@");
    return std::string(name.substr(0, end));
}

} // namespace

const UserConventions& UserConventions::current() {
    return theConventions();
}

void UserConventions::setCurrent(UserConventions conventions) {
    DateTextConventions::setCurrent(conventions.text);
    theConventions() = std::move(conventions);
}

UserConventions localeConventions(const QLocale& locale) {
    UserConventions c;
    if (keepsUsDefaults(locale)) {
        // Canada's short form is ISO, which is read anyway; its long form is the US one.
        if (locale.language() != QLocale::C) {
            c.text.shortPattern =
                withFullYears(locale.dateFormat(QLocale::ShortFormat).toStdString());
            c.text.longPattern = locale.dateFormat(QLocale::LongFormat).toStdString();
        }
        return c;
    }
    const bool monday = locale.firstDayOfWeek() == Qt::Monday;
    c.weekStart = monday ? WeekStart::Monday : WeekStart::Sunday;
    c.weekNumbering = monday ? WeekNumbering::Iso : WeekNumbering::Us;
    const std::string shortForm = locale.dateFormat(QLocale::ShortFormat).toStdString();
    c.text.order = patternOrder(shortForm).value_or(DateOrder::Mdy);
    c.text.shortPattern = withFullYears(shortForm);
    c.text.longPattern = locale.dateFormat(QLocale::LongFormat).toStdString();
    return c;
}

UserConventions localeConventions(std::string_view localeName) {
    const std::string name = bareName(localeName);
    if (name.empty() || name == "C" || name == "POSIX")
        return localeConventions(QLocale::c());
    return localeConventions(QLocale(QString::fromStdString(name)));
}

UserConventions environmentConventions() {
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return localeConventions(std::string_view(value));
    }
    return localeConventions(std::string_view("C"));
}

UserConventions withChoices(UserConventions defaults, const ConventionChoices& stored,
                            const ConventionChoices& commandLine) {
    for (const ConventionChoices* choice : {&stored, &commandLine}) {
        if (choice->weekStart)
            defaults.weekStart = *choice->weekStart;
        if (choice->weekNumbering)
            defaults.weekNumbering = *choice->weekNumbering;
        if (choice->dateOrder)
            defaults.text.order = *choice->dateOrder;
    }
    return defaults;
}

ConventionChoices storedChoices(Settings& reg) {
    return {readWeekStart(reg), readWeekNumbering(reg), readDateOrder(reg)};
}

} // namespace quorvel
