#include "settings/SettingsLayout.h"

#include "StoreFixture.h"
#include "settings/CountSettings.h"
#include "settings/FrameSettings.h"
#include "settings/HolDefsSettings.h"
#include "settings/SelectionSettings.h"
#include "settings/SettingsStore.h"
#include "settings/WindowSelsSettings.h"

#include <functional>
#include <gtest/gtest.h>

namespace quorvel {
namespace {

using SettingsLayoutTest = testing::StoreFixture;

// The layout says which stored numbers the readers pass over for the default; the readers
// themselves must agree. Each row stores one number and reads the value back through its
// group's real reader, before and after.
TEST_F(SettingsLayoutTest, TheLayoutKnowsWhichNumbersReadAsTheDefault) {
    struct Row {
        const SettingsGroup& group;
        const char* name;
        std::int32_t stored;
        bool readsAsDefault;
        std::function<std::int64_t(RegCtl&)> read;
    };
    const auto calDate = [](RegCtl& r) {
        return savedDate(readWindowSels(r).calDateLeft).julian();
    };
    const auto width = [](RegCtl& r) { return std::int64_t{readLocation(r, 96, 500, 400).w}; };
    const auto desc = [](RegCtl& r) { return std::int64_t{readHolDefs(r, 96).widths[0]}; };
    // clang-format off
    const Row rows[] = {
        {CountGroup,      "skip",        3,       true,  [](RegCtl& r) { return readCount(r).skipCode(); }},
        {CountGroup,      "hol",         0,       false, [](RegCtl& r) { return readCount(r).hol; }},
        {CalcGroup,       "sel",         4,       false, [](RegCtl& r) { return readCalc(r).sel; }},
        {CalcGroup,       "sel",         2,       false, [](RegCtl& r) { return readCalc(r).sel; }},
        {ActualGroup,     "sel",         -1,      false, [](RegCtl& r) { return readActual(r).sel; }},
        {CopyGroup,       "format",      12,      false, [](RegCtl& r) { return readCopy(r).format; }},
        {CopyGroup,       "format",      -1,      false, [](RegCtl& r) { return readCopy(r).format; }},
        {WindowSelsGroup, "startWith",   3,       true,  [](RegCtl& r) { return readWindowSels(r).startWith; }},
        {WindowSelsGroup, "calDateLeft", -1,      true,  calDate},
        {WindowSelsGroup, "calDateLeft", 820808,  true,  calDate},
        {WindowSelsGroup, "calDateLeft", 820807,  false, calDate},
        {WindowSelsGroup, "calcAmt",     5,       false, [](RegCtl& r) { return readWindowSels(r).calcAmt; }},
        {LocationGroup,   "w",           -1,      true,  width},
        {LocationGroup,   "w",           640,     false, width},
        {DisplayGroup,    "DPI",         120,     false, [](RegCtl& r) { return readDisplay(r).dpi; }},
        {HolDefsGroup,    "Desc",        -5,      true,  desc},
        {HolDefsGroup,    "Desc",        150,     false, desc},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.group.key) + " " + row.name + " " +
                     std::to_string(row.stored));
        const ValueLayout* layout = findValueLayout(row.group.key, row.name);
        ASSERT_NE(layout, nullptr);
        const auto number = static_cast<DWORD>(row.stored);
        EXPECT_EQ(readingOf(*layout, REG_DWORD, dwordBytes(number)).readsAsDefault,
                  row.readsAsDefault);

        putDword(row.group.key, "placeholder", 0); // the key exists, the value not yet
        const std::int64_t unset = row.read(reg);
        putDword(row.group.key, row.name, number);
        EXPECT_EQ(row.read(reg) == unset, row.readsAsDefault);
        SettingsStore store(storeFile()); // back as it was
        SettingsStore::KeyId id = 0;
        ASSERT_EQ(store.findKey(row.group.key, id), ERROR_SUCCESS);
        ASSERT_EQ(store.deleteValue(id, row.name), ERROR_SUCCESS);
    }
}

TEST_F(SettingsLayoutTest, TypesAndSizes) {
    const ValueLayout* hol = findValueLayout("SOFTWARE\\quorvel\\version 2.5\\count", "HOL");
    ASSERT_NE(hol, nullptr);
    const std::uint8_t one[] = {1, 0, 0, 0};
    const std::uint8_t text[] = {'0', 0};
    const std::uint8_t longer[] = {1, 0, 0, 0, 0};
    EXPECT_TRUE(readingOf(*hol, REG_DWORD, one).expectedForm);
    EXPECT_FALSE(readingOf(*hol, REG_SZ, text).expectedForm);
    EXPECT_FALSE(readingOf(*hol, REG_SZ, text).readsAsDefault); // read as 48: on
    EXPECT_TRUE(readingOf(*hol, REG_BINARY, longer).readsAsDefault);

    const ValueLayout* days = findValueLayout(CountGroup.key, "days");
    ASSERT_NE(days, nullptr);
    const auto reading = [&](const char* t) {
        return readingOf(*days, REG_SZ,
                         {reinterpret_cast<const std::uint8_t*>(t), std::strlen(t) + 1});
    };
    EXPECT_TRUE(reading("1111100").expectedForm);
    EXPECT_FALSE(reading("11111").expectedForm);
    EXPECT_FALSE(reading("11111").readsAsDefault);
    EXPECT_TRUE(reading("11111111").readsAsDefault);

    EXPECT_EQ(findValueLayout(CountGroup.key, "unknown"), nullptr);
    EXPECT_EQ(findValueLayout("Software\\Quorvel\\Version 2.5\\Other", "hol"), nullptr);
    EXPECT_NE(findValueLayout(TipsGroup.key, "rcal1"), nullptr);
    EXPECT_NE(findValueLayout(HolDefsGroup.key, "RecurRules"), nullptr);
}

} // namespace
} // namespace quorvel
