#pragma once

#include "date/TDate.h"
#include "res/MessageIds.h"
#include "settings/CopyFormatCount.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string_view>

namespace quorvel {

// Every setting the program keeps, in one table: its group, its stored name, the name
// `quorvel settings` gives it, its type, default and range, and what reads it. The readers,
// the writers, `quorvel settings` and their tests all take them from here.

// The group every setting of the program lies below, in the settings file.
inline constexpr std::string_view ProductKey = "Software\\Quorvel\\Version 2.5";

enum class SettingGroup {
    Count,
    Options,
    WindowSels,
    Calc,
    Actual,
    Copy,
    Tips,
    Display,
    Location,
    HolDefs
};

struct GroupDef {
    SettingGroup group;
    std::string_view name; // as `quorvel settings` names it: "count"
    std::string_view path; // the stored group's full path
    int failureMessageId;  // "Couldn't create registry key - ..." when it cannot be written
};

// clang-format off
inline constexpr std::array<GroupDef, 10> Groups = {{
    {SettingGroup::Count,      "count",       "Software\\Quorvel\\Version 2.5\\Count",              IdsRegistryCount},
    {SettingGroup::Options,    "options",     "Software\\Quorvel\\Version 2.5\\Options",            IdsRegistryOptions},
    {SettingGroup::WindowSels, "selections",  "Software\\Quorvel\\Version 2.5\\Options\\WindowSels", IdsRegistryOptions},
    {SettingGroup::Calc,       "calc",        "Software\\Quorvel\\Version 2.5\\Calc",               IdsRegistryCalc},
    {SettingGroup::Actual,     "actual",      "Software\\Quorvel\\Version 2.5\\Actual",             IdsRegistryActual},
    {SettingGroup::Copy,       "copy",        "Software\\Quorvel\\Version 2.5\\Copy",               IdsRegistryCopy},
    {SettingGroup::Tips,       "tips",        "Software\\Quorvel\\Version 2.5\\Tips",               IdsRegistryTips},
    {SettingGroup::Display,    "display",     "Software\\Quorvel\\Version 2.5\\Display",            IdsRegistryDisplay},
    {SettingGroup::Location,   "location",    "Software\\Quorvel\\Version 2.5\\Location",           IdsRegistryLocation},
    {SettingGroup::HolDefs,    "definitions", "Software\\Quorvel\\Version 2.5\\HolDefs",            IdsRegistryHolDefs},
}};
// clang-format on

constexpr const GroupDef& groupDef(SettingGroup group) {
    return Groups[static_cast<std::size_t>(group)];
}

enum class Setting {
    Days,
    Hol,
    Early,
    Late,
    Skip,
    Roll,
    SysTray,
    RetSystrayMin,
    RetWinSels,
    PromptClose,
    SplashMin,
    OnTop,
    WeekStart,
    WeekNumbering,
    DateOrder,
    Zoom,
    CurDateLeft,
    CurDateRight,
    CalDateLeft,
    CalDateRight,
    StartWith,
    PlusMinus,
    CalcAmt,
    CalcSel,
    ActualSel,
    CopyFormat,
    TipCalc1,
    TipCalc2,
    TipRcal1,
    TipPrint,
    DisplayDpi,
    LocationX,
    LocationY,
    LocationW,
    LocationH,
    DescWidth,
    RecurWidth,
    BaseDtWidth,
    FromYrWidth,
    ThruYrWidth,
    RecurTypeWidth,
    RecurRulesWidth,
    HolDefsDpi,
    HolDefsX,
    HolDefsY,
    HolDefsW,
};

enum class SettingType {
    Days,      // text: seven characters 0 or 1, Monday first ('1' counts the weekday)
    Flag,      // number 0 or 1; any other number reads as on
    Number,    // number within `range`, or `extra`
    SavedDate, // number: days after 14 September 1752 in the supported span, or `extra`
    Presence,  // number, whatever it is: that it is stored is what counts
    Word,      // text: one of `words`
    Choice,    // number: one of `choices`
};

// What the reader does with a number outside the range.
enum class OutOfRange { ReadsAsDefault, ReadAsStored };

struct NumberRange {
    std::int32_t low;
    std::int32_t high;

    constexpr bool contains(std::int32_t value) const { return value >= low && value <= high; }
};

inline constexpr NumberRange AnyNumber{std::numeric_limits<std::int32_t>::min(),
                                       std::numeric_limits<std::int32_t>::max()};
inline constexpr NumberRange NotNegative{0, std::numeric_limits<std::int32_t>::max()};
inline constexpr NumberRange Positive{1, std::numeric_limits<std::int32_t>::max()};
inline constexpr NumberRange UnitIndexes{0, 3};
inline constexpr NumberRange CopyFormatIndexes{0, CopyFormatCount - 1};
inline constexpr NumberRange SkipCodes{0, 2};
inline constexpr NumberRange ChoiceCodes{0, 2};
inline constexpr NumberRange SavedDates{0, static_cast<std::int32_t>(SupportedSpan)};
inline constexpr NumberRange Amounts{0, 999999}; // six digits, as the amount field holds

// Stored in place of a calendar date when a view had no valid selected day.
inline constexpr std::uint32_t NoSavedDate = 1000000;

inline constexpr std::array<std::string_view, 2> WeekStartWords = {"sunday", "monday"};
inline constexpr std::array<std::string_view, 2> WeekNumberingWords = {"us", "iso"};
inline constexpr std::array<std::string_view, 3> DateOrderWords = {"mdy", "dmy", "ymd"};
inline constexpr std::array<std::string_view, 5> RollWords = {
    "none", "following", "preceding", "modified-following", "modified-preceding"};
// The zoom's stored numbers and their words: 0 follows the desktop's font size.
inline constexpr std::array<std::int32_t, 5> ZoomChoices = {100, 125, 150, 200, 0};
inline constexpr std::array<std::string_view, 5> ZoomWords = {"100", "125", "150", "200",
                                                              "desktop"};

struct SettingDef {
    Setting setting;
    SettingGroup group;
    std::string_view name;    // stored
    std::string_view cliName; // in `quorvel settings`, after the group's name and a dot
    SettingType type;
    std::int32_t defaultNumber = 0;
    // Days: the default text. Word: the default word, or empty when the caller takes its
    // locale's.
    std::string_view defaultText = {};
    NumberRange range = AnyNumber;
    OutOfRange outside = OutOfRange::ReadsAsDefault;
    std::optional<std::int32_t> extra = std::nullopt; // one more number the reader knows
    std::string_view extraWord = {};                  // the extra's name in `quorvel settings`
    std::span<const std::string_view> words = {};     // Word; Choice: the words of `choices`
    std::span<const std::int32_t> choices = {};
    std::string_view readBy = {};
    std::string_view defaultNote = {}; // a default decided elsewhere, in words
};

namespace schema {

using enum SettingType;
using G = SettingGroup;
using S = Setting;

constexpr SettingDef flag(S s, G g, std::string_view name, std::string_view cli, bool on,
                          std::string_view readBy) {
    return {.setting = s,
            .group = g,
            .name = name,
            .cliName = cli,
            .type = Flag,
            .defaultNumber = on ? 1 : 0,
            .range = {0, 1},
            .readBy = readBy};
}
constexpr SettingDef number(S s, G g, std::string_view name, std::string_view cli,
                            std::int32_t byDefault, NumberRange range, OutOfRange outside,
                            std::string_view readBy) {
    return {.setting = s,
            .group = g,
            .name = name,
            .cliName = cli,
            .type = Number,
            .defaultNumber = byDefault,
            .range = range,
            .outside = outside,
            .readBy = readBy};
}
constexpr SettingDef word(S s, G g, std::string_view name, std::string_view cli,
                          std::string_view byDefault, std::span<const std::string_view> words,
                          std::string_view readBy) {
    return {.setting = s,
            .group = g,
            .name = name,
            .cliName = cli,
            .type = Word,
            .defaultText = byDefault,
            .words = words,
            .readBy = readBy,
            .defaultNote = byDefault.empty() ? "the locale's" : ""};
}
constexpr SettingDef savedDate(S s, std::string_view name, std::string_view cli) {
    return {.setting = s,
            .group = G::WindowSels,
            .name = name,
            .cliName = cli,
            .type = SavedDate,
            .defaultNumber = static_cast<std::int32_t>(NoSavedDate),
            .range = SavedDates,
            .extra = static_cast<std::int32_t>(NoSavedDate),
            .extraWord = "none",
            .readBy = "main dialog"};
}
constexpr SettingDef tip(S s, std::string_view name) {
    return {.setting = s,
            .group = G::Tips,
            .name = name,
            .cliName = name,
            .type = Presence,
            .readBy = "caution prompt"};
}
constexpr SettingDef width(S s, std::string_view name, std::string_view cli, std::int32_t px) {
    return number(s, G::HolDefs, name, cli, px, NotNegative, OutOfRange::ReadsAsDefault,
                  "Holiday Definitions");
}

constexpr auto AsDefault = OutOfRange::ReadsAsDefault;
constexpr auto AsStored = OutOfRange::ReadAsStored;

// clang-format off
inline constexpr std::array Table = {
    SettingDef{.setting = S::Days, .group = G::Count, .name = "days", .cliName = "days", .type = Days,
               .defaultText = "1111111", .readBy = "main dialog, command line"},
    flag(S::Hol,   G::Count, "hol",   "holidays", true,  "main dialog, command line"),
    flag(S::Early, G::Count, "early", "early",    false, "main dialog, command line"),
    flag(S::Late,  G::Count, "late",  "late",     true,  "main dialog, command line"),
    number(S::Skip, G::Count, "skip", "skip", 0, SkipCodes, AsDefault, "main dialog, command line"),
    word(S::Roll,  G::Count, "roll",  "roll", "none", RollWords, "main dialog"),

    flag(S::SysTray,       G::Options, "sysTray",       "systray",             false, "main dialog"),
    flag(S::RetSystrayMin, G::Options, "retSystrayMin", "systray-on-minimise", false, "main dialog"),
    flag(S::RetWinSels,    G::Options, "retWinSels",    "retain-selections",   false, "main dialog"),
    flag(S::PromptClose,   G::Options, "promptClose",   "prompt-close",        true,  "main dialog"),
    flag(S::SplashMin,     G::Options, "splashMin",     "splash-minimum",      false, "stored only"),
    flag(S::OnTop,         G::Options, "onTop",         "on-top",              false, "frame"),
    word(S::WeekStart,     G::Options, "weekStart",     "week-start",     {}, WeekStartWords,     "calendars"),
    word(S::WeekNumbering, G::Options, "weekNumbering", "week-numbering", {}, WeekNumberingWords, "calendars"),
    word(S::DateOrder,     G::Options, "dateOrder",     "date-order",     {}, DateOrderWords,     "paste, command line"),
    SettingDef{.setting = S::Zoom, .group = G::Options, .name = "zoom", .cliName = "zoom", .type = Choice,
               .defaultNumber = 100, .words = ZoomWords, .choices = ZoomChoices, .readBy = "frame, dialogs"},

    flag(S::CurDateLeft,  G::WindowSels, "curDateLeft",  "current-date-left",  true, "main dialog"),
    flag(S::CurDateRight, G::WindowSels, "curDateRight", "current-date-right", true, "main dialog"),
    savedDate(S::CalDateLeft,  "calDateLeft",  "date-left"),
    savedDate(S::CalDateRight, "calDateRight", "date-right"),
    number(S::StartWith, G::WindowSels, "startWith", "start-with", 0, ChoiceCodes, AsDefault, "main dialog"),
    number(S::PlusMinus, G::WindowSels, "plusMinus", "plus-minus", 0, ChoiceCodes, AsDefault, "main dialog"),
    number(S::CalcAmt,   G::WindowSels, "calcAmt",   "amount",     0, Amounts,     AsStored,  "main dialog"),

    // Passed on as stored: the list decides what an index it does not hold means (no selection).
    number(S::CalcSel,   G::Calc,   "sel", "unit", 0, UnitIndexes, AsStored,  "main dialog"),
    number(S::ActualSel, G::Actual, "sel", "unit", 0, UnitIndexes, AsStored,  "main dialog"),
    // Outside the range it still copies in format 0; the program itself writes -1 when Copy
    // Date Special closes with OK and no line selected.
    SettingDef{.setting = S::CopyFormat, .group = G::Copy, .name = "format", .cliName = "format", .type = Number,
               .range = CopyFormatIndexes, .outside = AsStored, .extra = -1, .extraWord = "none",
               .readBy = "main dialog, command line"},

    tip(S::TipCalc1, "calc1"),
    tip(S::TipCalc2, "calc2"),
    tip(S::TipRcal1, "rcal1"),
    tip(S::TipPrint, "print"),

    number(S::DisplayDpi, G::Display, "DPI", "dpi", 96, Positive, AsStored, "frame"),

    number(S::LocationX, G::Location, "x", "x", 20, AnyNumber, AsDefault, "frame"),
    number(S::LocationY, G::Location, "y", "y", 20, AnyNumber, AsDefault, "frame"),
    SettingDef{.setting = S::LocationW, .group = G::Location, .name = "w", .cliName = "width", .type = Number,
               .range = NotNegative, .readBy = "frame", .defaultNote = "the frame's default width"},
    SettingDef{.setting = S::LocationH, .group = G::Location, .name = "h", .cliName = "height", .type = Number,
               .range = NotNegative, .readBy = "frame", .defaultNote = "the frame's default height"},

    width(S::DescWidth,       "Desc",       "description-width", 136),
    width(S::RecurWidth,      "Recur",      "recur-width",       42),
    width(S::BaseDtWidth,     "BaseDt",     "base-date-width",   70),
    width(S::FromYrWidth,     "FromYr",     "from-year-width",   49),
    width(S::ThruYrWidth,     "ThruYr",     "thru-year-width",   49),
    width(S::RecurTypeWidth,  "RecurType",  "recur-type-width",  83),
    width(S::RecurRulesWidth, "RecurRules", "recur-rules-width", 200),
    number(S::HolDefsDpi, G::HolDefs, "DPI", "dpi",   96, Positive,    AsStored,  "Holiday Definitions"),
    number(S::HolDefsX,   G::HolDefs, "x",   "x",     0,  AnyNumber,   AsDefault, "Holiday Definitions"),
    number(S::HolDefsY,   G::HolDefs, "y",   "y",     0,  AnyNumber,   AsDefault, "Holiday Definitions"),
    number(S::HolDefsW,   G::HolDefs, "w",   "width", 0,  NotNegative, AsDefault, "Holiday Definitions"),
};
// clang-format on

constexpr bool inEnumOrder() {
    for (std::size_t i = 0; i < Table.size(); ++i)
        if (static_cast<std::size_t>(Table[i].setting) != i)
            return false;
    return true;
}
static_assert(inEnumOrder(), "the table lists the settings in the order of Setting");

} // namespace schema

inline constexpr std::span<const SettingDef> AllSettings = schema::Table;

constexpr const SettingDef& settingDef(Setting setting) {
    return schema::Table[static_cast<std::size_t>(setting)];
}
constexpr std::int32_t defaultNumber(Setting setting) {
    return settingDef(setting).defaultNumber;
}
constexpr bool defaultFlag(Setting setting) {
    return settingDef(setting).defaultNumber != 0;
}

// A setting by its name in `quorvel settings` ("count.holidays"); null for none.
const SettingDef* findSetting(std::string_view fullName);
// A setting by its stored group path and value name, ASCII case ignored as the file compares
// them; null for a value the program does not read.
const SettingDef* findStoredSetting(std::string_view path, std::string_view name);
// "count.holidays".
std::string settingName(const SettingDef& def);

} // namespace quorvel
