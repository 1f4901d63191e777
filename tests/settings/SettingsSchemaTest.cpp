/*
 * Holds the table of all settings against the readers, the store and the text form used by the
 * settings command. readEverySetting turns what each reader returns into text keyed by setting,
 * and anotherValue builds a storable value that differs from the default; together they let one
 * loop test any setting without knowing its type. The remaining tests cover unique names, the
 * reading of unusual data and the way from stored value to shown text and back. A new setting must
 * be added to readEverySetting as well, or the size check fails.
 */
#include "StoreFixture.h"
#include "settings/ConventionSettings.h"
#include "settings/CountSettings.h"
#include "settings/FrameSettings.h"
#include "settings/HolDefsSettings.h"
#include "settings/MainDialogSettings.h"
#include "settings/RollSettings.h"
#include "settings/SettingText.h"
#include "settings/TipsSettings.h"
#include "settings/ZoomSettings.h"

#include <algorithm>
#include <map>
#include <set>

namespace quorvel::testing {
namespace {

// What the program's own readers make of every setting, keyed by the setting, as text.
std::map<Setting, std::string> readEverySetting(Settings& s) {
    std::map<Setting, std::string> read;
    // Everything that is not a std::string goes through std::to_string, so flags become "0" or
    // "1". Words and character data have to be wrapped in a std::string first, as the callers
    // below do.
    const auto put = [&read](Setting setting, const auto& value) {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
            read[setting] = value;
        else
            read[setting] = std::to_string(value);
    };
    const MainDialogSettings main = readMainDialogSettings(s);
    const std::array<char, 8> days = main.count.daysText();
    // daysText returns eight characters with the terminator last; the seven day characters are the
    // part compared.
    put(Setting::Days, std::string(days.data(), 7));
    put(Setting::Hol, main.count.hol);
    put(Setting::Early, main.count.early);
    put(Setting::Late, main.count.late);
    put(Setting::Skip, main.count.skipCode());
    put(Setting::Roll, std::string(readWindowRoll(s) ? rollWord(*readWindowRoll(s)) : "none"));
    put(Setting::SysTray, main.options.sysTray);
    put(Setting::RetSystrayMin, main.options.retSystrayMin);
    put(Setting::RetWinSels, main.options.retWinSels);
    put(Setting::PromptClose, main.options.promptClose);
    put(Setting::SplashMin, main.options.splashMin);
    put(Setting::OnTop, main.options.onTop);
    // -1 stands for no stored choice in the optional conventions, so that the first stored word
    // can be told apart from the absence of one.
    put(Setting::WeekStart, static_cast<int>(readWeekStart(s).value_or(WeekStart{-1})));
    put(Setting::WeekNumbering, static_cast<int>(readWeekNumbering(s).value_or(WeekNumbering{-1})));
    put(Setting::DateOrder, static_cast<int>(readDateOrder(s).value_or(DateOrder{-1})));
    put(Setting::Zoom, static_cast<int>(readZoom(s)));
    put(Setting::CurDateLeft, main.windowSels.curDateLeft);
    put(Setting::CurDateRight, main.windowSels.curDateRight);
    put(Setting::CalDateLeft, main.windowSels.calDateLeft);
    put(Setting::CalDateRight, main.windowSels.calDateRight);
    put(Setting::StartWith, main.windowSels.startWith);
    put(Setting::PlusMinus, main.windowSels.plusMinus);
    put(Setting::CalcAmt, main.windowSels.calcAmt);
    put(Setting::CalcSel, main.calc.sel);
    put(Setting::ActualSel, main.actual.sel);
    put(Setting::CopyFormat, main.copy.format);
    for (const Setting tip : TipSettings)
        put(tip, isTipSwitchedOff(s, tip));
    put(Setting::DisplayDpi, readDisplay(s).dpi);
    // 96 is also the default of the saved dpi, so a location value stored alone is still read.
    // When the dpi itself is the stored value, the location falls back to its defaults, which is
    // what the comparison expects.
    const LocationSettings location = readLocation(s, 96, 640, 480);
    put(Setting::LocationX, location.x);
    put(Setting::LocationY, location.y);
    put(Setting::LocationW, location.w);
    put(Setting::LocationH, location.h);
    const HolDefsSettings defs = readHolDefs(s, 96);
    // Columns names the setting for each width by position, so both arrays must keep the same
    // order.
    for (std::size_t i = 0; i < defs.widths.size(); ++i)
        put(HolDefsSettings::Columns[i], defs.widths[i]);
    put(Setting::HolDefsDpi, 0); // seen only through the widths and places it lets be read
    put(Setting::HolDefsX, defs.x);
    put(Setting::HolDefsY, defs.y);
    put(Setting::HolDefsW, defs.w);
    return read;
}

// A value of the setting, as the program writes it, other than its default.
SettingsStore::Value anotherValue(const SettingDef& def) {
    // Each case must give a value the reader accepts and does not read as the default; otherwise
    // the test below could not tell that the value was read.
    switch (def.type) {
    case SettingType::Days:
        return textValue(def, "1010100");
    case SettingType::Word:
        // Takes the first word unless that is the default, and then the second, so a setting whose
        // first word is the default needs at least two.
        return textValue(def, def.words[def.words[0] == def.defaultText ? 1 : 0]);
    case SettingType::Flag:
        return numberValue(def, def.defaultNumber == 0 ? 1 : 0);
    case SettingType::Presence:
        // For a tip the presence of the value is the change, so 0 serves as well as any other
        // number.
        return numberValue(def, 0);
    case SettingType::Choice:
        return numberValue(def, def.choices[def.choices[0] == def.defaultNumber ? 1 : 0]);
    case SettingType::SavedDate:
        // 100 is a day offset well inside the supported range of 0 to 820807, so it reads as a
        // real date.
        return numberValue(def, 100);
    case SettingType::Number:
        break;
    }
    // Takes the number after the default, such as 43 for a column width of 42. When the default is
    // the top of its range, the low end is used instead.
    return numberValue(def, def.range.contains(def.defaultNumber + 1) ? def.defaultNumber + 1
                                                                      : def.range.low);
}

// Every setting is read by its reader, and a value stored beside the others of its group (or
// of any group) changes no other: each unstored value still reads its default.
TEST(SettingsSchema, EachStoredValueChangesItsOwnReadingAndNoOther) {
    TempDir empty;
    // Nothing is ever written to this store, so its readings are the defaults that the rest of the
    // test compares with.
    Settings none(empty.file("settings.db"));
    const std::map<Setting, std::string> defaults = readEverySetting(none);
    // A setting in the table that readEverySetting leaves out shows up here, before its missing
    // entry could make a later comparison pass unnoticed.
    ASSERT_EQ(defaults.size(), AllSettings.size());

    for (const SettingDef& def : AllSettings) {
        SCOPED_TRACE(settingName(def));
        // Each setting gets a directory and a store of its own, so exactly one value is stored
        // when the readers run.
        TempDir dir;
        {
            // The value goes straight into the store under the path and name from the table, past
            // the group writers. A reader that looks under another name would therefore still
            // return its default and fail below. The block closes the store before it is opened
            // for reading.
            SettingsStore store(dir.file("settings.db"));
            const SettingsStore::Value value = anotherValue(def);
            ASSERT_EQ(store.writeValues(groupDef(def.group).path, {&value, 1}), SettingsStatus::Ok);
        }
        Settings one(dir.file("settings.db"));
        const std::map<Setting, std::string> read = readEverySetting(one);
        for (const auto& [setting, text] : read) {
            if (setting != def.setting) {
                EXPECT_EQ(text, defaults.at(setting)) << settingName(settingDef(setting));
            } else if (setting != Setting::HolDefsDpi) {
                // HolDefsDpi is left out of this check because readEverySetting enters a constant
                // 0 for it, which cannot change.
                EXPECT_NE(text, defaults.at(setting)) << "the stored value was not read";
            }
        }
    }
}

TEST(SettingsSchema, EachNameIsOneSettingsAndEveryGroupHasSome) {
    // Two kinds of name must be unique: the path and name in the store, and the name shown to
    // users. A set reports a duplicate through the second member of what insert returns.
    std::set<std::string> stored;
    std::set<std::string> named;
    for (const SettingDef& def : AllSettings) {
        std::string key = std::string(groupDef(def.group).path) + "\\" + std::string(def.name);
        // Stored names are looked up without regard to case, so two that differ just in case would
        // be the same value; lowering them first makes such a pair collide here. The parameter is
        // an unsigned char because std::tolower is undefined for negative values.
        std::transform(key.begin(), key.end(), key.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        EXPECT_TRUE(stored.insert(key).second) << key;
        EXPECT_TRUE(named.insert(settingName(def)).second) << settingName(def);
        // Comparing addresses shows that the lookup returns the table's own entry for this
        // setting, not merely one that looks like it.
        EXPECT_EQ(findSetting(settingName(def)), &def);
        EXPECT_EQ(findStoredSetting(groupDef(def.group).path, def.name), &def);
        EXPECT_FALSE(def.readBy.empty()) << settingName(def);
    }
    for (const GroupDef& group : Groups)
        EXPECT_TRUE(std::any_of(AllSettings.begin(), AllSettings.end(), [&](const SettingDef& def) {
            return def.group == group.group;
        })) << group.name;
    EXPECT_EQ(findStoredSetting("SOFTWARE\\quorvel\\version 2.5\\count", "HOL"),
              &settingDef(Setting::Hol));
    EXPECT_EQ(findStoredSetting(groupDef(SettingGroup::Count).path, "unknown"), nullptr);
    // The shown name, unlike the stored one, has to match in case: findSetting finds nothing for
    // the lower-case form.
    EXPECT_EQ(findSetting("count.hol"), nullptr);
}

// How stored data is read whatever its type: what the readers take, what they pass over for
// the default, and what `quorvel settings list` calls another form.
TEST(SettingsSchema, StoredDataIsReadByItsSizeNotItsType) {
    using Source = SettingReading::Source;
    using Type = SettingsStore::Type;
    // The name is left empty because the definition passed to readSetting says which setting the
    // data belongs to. The bytes are copied by length, so zeros inside them survive.
    const auto raw = [](Type type, std::string_view bytes) {
        return SettingsStore::Value{"", type, {bytes.begin(), bytes.end()}};
    };
    using namespace std::string_view_literals;
    // Stored marks data in the form the program writes, OtherForm data that is taken although the
    // program would not write it so, and StoredAsDefault data that is passed over. Numbers are
    // given lowest byte first: "\x40\x42\x0f\0" is 0x0F4240, or 1000000. For calDateLeft that is
    // the mark for no saved date and counts as Stored, while 820808, one day past the last, is
    // replaced by it. For calcAmt the same number has a digit more than the six kept from typed
    // text, so it is OtherForm.
    struct Row {
        Setting setting;
        SettingsStore::Value stored;
        Source source;
        std::int32_t number;
        std::string text;
    };
    // clang-format off
    const Row rows[] = {
        {Setting::Hol,         raw(Type::Number, "\1\0\0\0"sv),   Source::Stored,          1,      ""},
        {Setting::Hol,         raw(Type::Text,   "0\0"sv),        Source::OtherForm,       1,      ""}, // 48: on
        {Setting::Hol,         raw(Type::Number, "\7\0\0\0"sv),   Source::OtherForm,       1,      ""},
        {Setting::Hol,         raw(Type::Binary, "\0\0\0\0\0"sv), Source::StoredAsDefault, 1,      ""},
        {Setting::Late,        raw(Type::Number, "\0\0"sv),       Source::OtherForm,       0,      ""}, // low bytes
        {Setting::Days,        raw(Type::Text,   "1111100\0"sv),  Source::Stored,          0,      "1111100"},
        {Setting::Days,        raw(Type::Text,   "11\0"sv),       Source::OtherForm,       0,      "11"},
        {Setting::Days,        raw(Type::Text,   "11111111\0"sv), Source::StoredAsDefault, 0,      "1111111"},
        {Setting::Skip,        raw(Type::Number, "\3\0\0\0"sv),   Source::StoredAsDefault, 0,      ""},
        {Setting::CalcSel,     raw(Type::Number, "\4\0\0\0"sv),   Source::OtherForm,       4,      ""},
        {Setting::CopyFormat,  raw(Type::Number, "\xff\xff\xff\xff"sv), Source::Stored,    -1,     ""},
        {Setting::CopyFormat,  raw(Type::Number, "\x63\0\0\0"sv), Source::OtherForm,       99,     ""}, // copies in format 0
        {Setting::CalDateLeft, raw(Type::Number, "\x40\x42\x0f\0"sv), Source::Stored,      1000000, ""},
        {Setting::CalDateLeft, raw(Type::Number, "\x48\x86\x0c\0"sv), Source::StoredAsDefault, 1000000, ""}, // 820808
        {Setting::CalcAmt,     raw(Type::Number, "\x40\x42\x0f\0"sv), Source::OtherForm,   1000000, ""},
        {Setting::TipPrint,    raw(Type::Text,   "x\0"sv),        Source::OtherForm,       1,      ""},
        {Setting::TipPrint,    raw(Type::Text,   "too long\0"sv), Source::StoredAsDefault, 0,      ""},
        {Setting::WeekStart,   raw(Type::Text,   "monday\0"sv),   Source::Stored,          0,      "monday"},
        {Setting::WeekStart,   raw(Type::Text,   "Monday\0"sv),   Source::StoredAsDefault, 0,      ""},
        {Setting::Roll,        raw(Type::Text,   "forward\0"sv),  Source::StoredAsDefault, 0,      "none"},
        {Setting::Zoom,        raw(Type::Number, "\0\0\0\0"sv),   Source::Stored,          0,      ""},
        {Setting::Zoom,        raw(Type::Number, "\xaf\0\0\0"sv), Source::StoredAsDefault, 100,    ""},
        {Setting::LocationW,   raw(Type::Number, "\xff\xff\xff\xff"sv), Source::StoredAsDefault, 0, ""},
    };
    // clang-format on
    for (const Row& row : rows) {
        const SettingDef& def = settingDef(row.setting);
        SCOPED_TRACE(settingName(def) + " " + storedText(row.stored));
        const SettingReading reading = readSetting(def, &row.stored);
        EXPECT_EQ(reading.source, row.source);
        // Days and words give their result as text, the other types as a number, so just the
        // member that carries the reading is compared.
        if (def.type == SettingType::Days || def.type == SettingType::Word)
            EXPECT_EQ(reading.text, row.text);
        else
            EXPECT_EQ(reading.number, row.number);
    }
}

// What `quorvel settings` shows of a value, it takes back as the same stored value.
TEST(SettingsSchema, EveryValueShownIsTakenBackAsStored) {
    for (const SettingDef& def : AllSettings) {
        SCOPED_TRACE(settingName(def));
        // Two values are tried for each setting: one that differs from the default, and a plain
        // one, which is the first word, seven included days or the default number.
        for (const SettingsStore::Value& value :
             {anotherValue(def),
              def.type == SettingType::Days || def.type == SettingType::Word
                  ? textValue(def, def.words.empty() ? std::string_view("1111111") : def.words[0])
                  : numberValue(def, def.defaultNumber)}) {
            const SettingReading reading = readSetting(def, &value);
            const std::string shown = settingText(def, reading);
            // The way back checks strictly, as the program writes, so text shown for a proper
            // value must not be refused.
            const auto back = parseSettingText(def, shown, Checking::AsTheProgramWrites);
            ASSERT_TRUE(back.has_value()) << shown;
            // The text of a tip tells the state of its prompt, not the number stored, so the bytes
            // need not match. By this point the text has still been shown to parse.
            if (def.type == SettingType::Presence)
                continue; // shown as whether the prompt is on
            EXPECT_EQ(back->value.data, value.data) << shown;
            EXPECT_EQ(back->value.type, value.type) << shown;
        }
    }
    // A saved date is typed as year, month and day and stored as its offset, so the first
    // supported day becomes 0.
    const auto date = parseSettingText(settingDef(Setting::CalDateLeft), "1752-09-14",
                                       Checking::AsTheProgramWrites);
    ASSERT_TRUE(date);
    EXPECT_EQ(numberOf(date->value.data), 0u);
    // Refused are the day before the first, the day after the last, a day that February does not
    // have, and a bare offset: 100 is valid as stored data but not as typed text.
    for (const char* refused : {"1752-09-13", "4000-01-01", "2024-02-30", "100"})
        EXPECT_FALSE(parseSettingText(settingDef(Setting::CalDateLeft), refused,
                                      Checking::AsTheProgramWrites))
            << refused;
}

} // namespace
} // namespace quorvel::testing
