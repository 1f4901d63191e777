// Writes the locale table the program reads its users' conventions from: every name Qt's
// locale database knows a language by, alone and with each territory it has data for, with
// the facts QLocale gives for that name. Run at build time: `quorvel_locale_table FILE`.
#include "locale/LocaleTable.h"

#include <QLocale>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>

namespace {

struct Facts {
    bool keepsUsDefaults;
    bool mondayFirst;
    std::string shortForm;
    std::string longForm;
};

Facts factsOf(const QLocale& locale) {
    return {locale.territory() == QLocale::UnitedStates || locale.territory() == QLocale::Canada,
            locale.firstDayOfWeek() == Qt::Monday,
            locale.dateFormat(QLocale::ShortFormat).toStdString(),
            locale.dateFormat(QLocale::LongFormat).toStdString()};
}

// Octal escapes of three digits, so no following character is read into them.
std::string literal(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7f || c == '"' || c == '\\' || c == '?') {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\%03o", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// The two- and three-letter codes Qt takes for a language (ISO 639 and old aliases such as
// "iw"), each with the language it names.
std::map<std::string, QLocale::Language> languageCodes() {
    std::map<std::string, QLocale::Language> codes;
    const auto consider = [&](const std::string& code) {
        const QLocale locale(QString::fromStdString(code));
        if (locale.language() != QLocale::C)
            codes.emplace(code, locale.language());
    };
    for (char a = 'a'; a <= 'z'; ++a) {
        for (char b = 'a'; b <= 'z'; ++b) {
            consider(std::string{a, b});
            for (char c = 'a'; c <= 'z'; ++c)
                consider(std::string{a, b, c});
        }
    }
    return codes;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quorvel_locale_table FILE\n");
        return 2;
    }
    const auto codes = languageCodes();
    std::map<QLocale::Language, std::set<std::string>> territories;
    for (const QLocale& locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                          QLocale::AnyTerritory)) {
        if (locale.language() != QLocale::C && locale.territory() != QLocale::AnyTerritory)
            territories[locale.language()].insert(
                QLocale::territoryToCode(locale.territory()).toStdString());
    }
    std::map<std::string, Facts> names;
    for (const auto& [code, language] : codes) {
        names.emplace(code, factsOf(QLocale(QString::fromStdString(code))));
        for (const std::string& territory : territories[language]) {
            std::string name = code;
            name += '_';
            name += territory;
            names.emplace(name, factsOf(QLocale(QString::fromStdString(name))));
        }
    }

    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << "// Written by quorvel_locale_table from Qt " << qVersion() << "'s locale data.\n"
        << "#include \"locale/LocaleTable.h\"\n\n"
        << "namespace quorvel::localetable {\n\n"
        << "const Entry entries[] = {\n";
    for (const auto& [name, facts] : names) {
        const int flags = (facts.keepsUsDefaults ? quorvel::localetable::UsDefaults : 0) |
                          (facts.mondayFirst ? quorvel::localetable::MondayFirst : 0);
        out << "    {" << literal(name) << ", " << flags << ", " << literal(facts.shortForm) << ", "
            << literal(facts.longForm) << "},\n";
    }
    out << "};\n"
        << "const std::size_t entryCount = " << names.size() << ";\n\n"
        << "} // namespace quorvel::localetable\n";
    out.close();
    return out ? 0 : 1;
}
