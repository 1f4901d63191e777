#pragma once

#include <string_view>

namespace quorvel {

// What the program takes from a locale's data: whether it is the C locale, whether it keeps
// the US defaults (the United States and Canada), whether its weeks start on Monday, and its
// short and long date forms in date-pattern letters.
struct LocaleFacts {
    bool isC = true;
    bool keepsUsDefaults = true;
    bool mondayFirst = false;
    std::string_view shortForm;
    std::string_view longForm;
};

// The facts of a locale named as the environment gives it, without its codeset and modifier
// ("de_DE", "sr_RS", "de"): the language and territory's own, else the language's, else the C
// locale's. The names are read the way Qt's locale database reads them, and the facts are its
// own, taken at build time, so the command line needs no Qt to know them.
LocaleFacts localeFacts(std::string_view bareName);

} // namespace quorvel
