// Add Holiday Set: a country, then one of its subdivisions or the whole country.
#include "dialogs/HolidaySetDlg.h"

#include "holidays/presets/PresetFile.h"

#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace quorvel {
namespace {

// The parse result is dereferenced without a check, so the text passed in has to be a valid
// preset.
HolidayPreset set(const char* name, const char* text) {
    return *parsePreset(name, text).preset;
}

TEST(HolidaySetDlg, ACountryListsItsSubdivisionsAfterTheWholeCountry) {
    // The presets are given out of order on purpose of the checks below: Germany must be listed
    // ahead of the United States, and "de", which has no subdivision, must head its list although
    // "de-by" precedes it.
    HolidaySetDlg dialog(nullptr,
                         {set("us-federal", "title US\ncountry United States\n2000- easter = E\n"),
                          set("de-by", "title By\ncountry Germany\nsubdivision Bavaria\n"
                                       "2000- easter = E\n"),
                          set("de", "title De\ncountry Germany\n2000- easter = E\n"),
                          set("de-be", "title Be\ncountry Germany\nsubdivision Berlin\n"
                                       "2000- easter = E\n")});
    QListWidget* countries = dialog.countries();
    ASSERT_EQ(countries->count(), 2);
    EXPECT_EQ(countries->item(0)->text(), "Germany");
    EXPECT_EQ(countries->item(1)->text(), "United States");
    EXPECT_EQ(countries->accessibleName(), "Country");
    EXPECT_EQ(dialog.subdivisions()->accessibleName(), "Subdivision");

    QListWidget* subdivisions = dialog.subdivisions();
    ASSERT_EQ(subdivisions->count(), 3);
    EXPECT_EQ(subdivisions->item(0)->text(), HolidaySetDlg::WholeCountry);
    EXPECT_EQ(subdivisions->item(1)->text(), "Bavaria");
    EXPECT_EQ(subdivisions->item(2)->text(), "Berlin");
    // Nothing has been clicked yet, so the dialog opens with the first country and its
    // whole-country row already chosen.
    EXPECT_EQ(dialog.choice().name, "de");
    subdivisions->setCurrentRow(1);
    EXPECT_EQ(dialog.choice().name, "de-by");

    // Changing the country refills the second list. Row 1 was selected for Germany, but the new
    // list has a single row, and choice() must follow to that one.
    countries->setCurrentRow(1);
    ASSERT_EQ(subdivisions->count(), 1);
    EXPECT_EQ(dialog.choice().name, "us-federal");
}

} // namespace
} // namespace quorvel
