#include "cli/ConventionOptions.h"

#include "settings/Settings.h"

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

ConventionChoices& choices() {
    static ConventionChoices taken;
    return taken;
}

template <typename Enum>
std::optional<std::string> take(std::optional<Enum>& into, std::string_view value,
                                std::optional<Enum> (*fromWord)(std::string_view),
                                const char* problem) {
    into = fromWord(value);
    if (!into)
        return std::string(problem);
    return std::nullopt;
}

} // namespace

std::optional<std::string> takeConventionOptions(std::vector<std::string>& words) {
    ConventionChoices& c = choices();
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        const std::size_t equals = word.find('=');
        const std::string name = word.substr(0, equals);
        if (name != "--week-start" && name != "--week-numbers" && name != "--date-order") {
            kept.push_back(word);
            continue;
        }
        std::string value;
        if (equals != std::string::npos) {
            value = word.substr(equals + 1);
        } else if (i + 1 < words.size()) {
            value = words[++i];
        } else {
            return name + " needs a value";
        }
        std::optional<std::string> problem;
        if (name == "--week-start")
            problem =
                take(c.weekStart, value, weekStartFromWord, "--week-start takes sunday or monday");
        else if (name == "--week-numbers")
            problem = take(c.weekNumbering, value, weekNumberingFromWord,
                           "--week-numbers takes us or iso");
        else
            problem =
                take(c.dateOrder, value, dateOrderFromWord, "--date-order takes mdy, dmy or ymd");
        if (problem)
            return problem;
    }
    words = std::move(kept);
    return std::nullopt;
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
