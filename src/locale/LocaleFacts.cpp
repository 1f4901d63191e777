#include "locale/LocaleFacts.h"

#include "locale/LocaleTable.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

namespace quorvel {
namespace {

const localetable::Entry* find(const std::string& name) {
    const localetable::Entry* begin = localetable::entries;
    const localetable::Entry* end = begin + localetable::entryCount;
    const auto* it =
        std::lower_bound(begin, end, name, [](const localetable::Entry& e, const std::string& key) {
            return std::strcmp(e.name, key.c_str()) < 0;
        });
    return it != end && name == it->name ? it : nullptr;
}

LocaleFacts factsOf(const localetable::Entry& e) {
    return {false, (e.flags & localetable::UsDefaults) != 0,
            (e.flags & localetable::MondayFirst) != 0, e.shortForm, e.longForm};
}

std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string raised(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

LocaleFacts localeFacts(std::string_view bareName) {
    // "sr_Latn_RS" and "de-DE": the language first, the territory last, a script between.
    const std::size_t first = bareName.find_first_of("_-");
    const std::string language = lowered(bareName.substr(0, first));
    if (language.empty())
        return {};
    if (first != std::string_view::npos) {
        const std::size_t last = bareName.find_last_of("_-");
        const std::string pair = language + '_' + raised(bareName.substr(last + 1));
        if (const auto* e = find(pair))
            return factsOf(*e);
    }
    if (const auto* e = find(language))
        return factsOf(*e);
    return {};
}

} // namespace quorvel
