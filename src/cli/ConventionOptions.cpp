/*
 * Holds the week and date conventions given on the command line in one object per process and
 * combines them with the stored ones and the locale's. The options write into that object as they
 * are parsed, and runConventions reads it back on each call. A process that parses more than once
 * has to call clearCommandLineChoices in between, or words from the earlier parse stay in force.
 */
#include "cli/ConventionOptions.h"

#include "settings/Settings.h"

#include <CLI/CLI.hpp>
#include <string_view>

namespace quorvel::cli {

const char* const ConventionHelp =
    "Weeks and dates (every command): the locale's (LC_ALL, LC_TIME or LANG) unless stored\n"
    "in the settings, and these over both:\n"
    "  --week-start sunday|monday   the first column of the calendars\n"
    "  --week-numbers us|iso        Week#: us counts weeks from Sunday with week 1 the week\n"
    "                               of 1 January; iso is ISO 8601\n"
    "  --date-order mdy|dmy|ymd     how an all-digit date such as 04/01/2027 is read\n"
    "  Dates are read as YYYY-MM-DD, as DD.MM.YYYY, DD/MM/YYYY or MM/DD/YYYY (in that\n"
    "  order when both would do), \"29 September 2000\", copy format 0 and the locale's\n"
    "  own short and long forms.\n\n";

namespace {

// A function-local static, so the references that addConventionOptions gives to the parser's
// callbacks stay good after it returns; clearing assigns to the same object and keeps them good
// too.
ConventionChoices& choices() {
    static ConventionChoices taken;
    return taken;
}

// Binds `--NAME WORD` to `into`, refused at parse time unless `fromWord` reads it.
template <typename Enum>
void addChoice(CLI::App& app, const char* name, std::optional<Enum>& into,
               std::optional<Enum> (*fromWord)(std::string_view), const char* words,
               const char* problem, const char* description) {
    app.add_option_function<std::string>(
           name, [&into, fromWord](const std::string& word) { into = fromWord(word); }, description)
        ->type_name(words)
        ->check(CLI::Validator(
            [fromWord, problem](const std::string& word) {
                // CLI11 takes an empty string from a validator as acceptance and other text as the
                // error. The check runs before the callback above, so an unreadable word does not
                // empty `into`.
                return fromWord(word) ? std::string() : std::string(problem);
            },
            ""));
}

} // namespace

void addConventionOptions(CLI::App& app) {
    ConventionChoices& c = choices();
    addChoice(app, "--week-start", c.weekStart, weekStartFromWord, "sunday|monday",
              "takes sunday or monday", "the first column of the calendars");
    addChoice(app, "--week-numbers", c.weekNumbering, weekNumberingFromWord, "us|iso",
              "takes us or iso",
              "Week#: us from Sunday with week 1 holding 1 January, or ISO 8601");
    addChoice(app, "--date-order", c.dateOrder, dateOrderFromWord, "mdy|dmy|ymd",
              "takes mdy, dmy or ymd", "how an all-digit date such as 04/01/2027 is read");
}

void clearCommandLineChoices() {
    choices() = {};
}

const ConventionChoices& commandLineChoices() {
    return choices();
}

UserConventions runConventions() {
    Settings reg;
    return withChoices(environmentConventions(), storedChoices(reg), commandLineChoices());
}

void followRunConventions() {
    DateTextConventions::setSource([] { return runConventions().text; });
}

} // namespace quorvel::cli
