#include "locale/LocaleFacts.h"

#include "locale/LocaleTable.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quorvel {
namespace {

// The table stands in for QLocale on the command line: for every name it holds, and for names
// it must resolve the way QLocale does (unknown territories, aliases, scripts, case, hyphens),
// it gives what QLocale gives.
TEST(LocaleFacts, AgreeWithQtForEveryName) {
    std::vector<std::string> names = {"de_US",      "aa_DJ",      "de_XX", "de-DE",  "de_de",
                                      "sr_Latn_RS", "zh_Hant_TW", "en_DE", "es_419", "iw_IL",
                                      "no_NO",      "tl_PH",      "xx_YY", "ber_MA", "sr_Latn",
                                      "fr_CA",      "en_CA",      "es_US", "pt_BR",  "C"};
    for (std::size_t i = 0; i < localetable::entryCount; ++i)
        names.emplace_back(localetable::entries[i].name);
    for (const std::string& name : names) {
        const QLocale qt(QString::fromStdString(name));
        const LocaleFacts facts = localeFacts(name);
        ASSERT_EQ(facts.isC, qt.language() == QLocale::C) << name;
        if (facts.isC)
            continue;
        EXPECT_EQ(facts.keepsUsDefaults,
                  qt.territory() == QLocale::UnitedStates || qt.territory() == QLocale::Canada)
            << name;
        EXPECT_EQ(facts.mondayFirst, qt.firstDayOfWeek() == Qt::Monday) << name;
        EXPECT_EQ(facts.shortForm, qt.dateFormat(QLocale::ShortFormat).toStdString()) << name;
        EXPECT_EQ(facts.longForm, qt.dateFormat(QLocale::LongFormat).toStdString()) << name;
    }
}

} // namespace
} // namespace quorvel
