#include "locale/UserConventions.h"

#include "settings/ConventionSettings.h"
#include "text/DatePattern.h"

#include <cstdlib>
#include <string>
#include <utility>

namespace quorvel {
namespace {

UserConventions& theConventions() {
    static UserConventions conventions;
    return conventions;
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

UserConventions localeConventions(const LocaleFacts& locale) {
    UserConventions c;
    if (locale.isC)
        return c;
    if (locale.keepsUsDefaults) {
        // Canada's short form is ISO, which is read anyway; its long form is the US one.
        c.text.shortPattern = withFullYears(locale.shortForm);
        c.text.longPattern = std::string(locale.longForm);
        return c;
    }
    c.weekStart = locale.mondayFirst ? WeekStart::Monday : WeekStart::Sunday;
    c.weekNumbering = locale.mondayFirst ? WeekNumbering::Iso : WeekNumbering::Us;
    c.text.order = patternOrder(locale.shortForm).value_or(DateOrder::Mdy);
    c.text.shortPattern = withFullYears(locale.shortForm);
    c.text.longPattern = std::string(locale.longForm);
    return c;
}

UserConventions localeConventions(std::string_view localeName) {
    const std::string name = bareName(localeName);
    if (name == "C" || name == "POSIX")
        return localeConventions(LocaleFacts{});
    return localeConventions(localeFacts(name));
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
