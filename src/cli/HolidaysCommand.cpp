#include "cli/Commands.h"
#include "cli/CommonOptions.h"
#include "cli/HolidayExchange.h"
#include "cli/HolidayLists.h"
#include "cli/HolidayPresets.h"
#include "cli/HolidayTable.h"
#include "cli/InstanceGuard.h"
#include "cli/TableWhere.h"
#include "date/DecimalDigits.h"
#include "date/IsoDate.h"
#include "holidays/marking/HolidayMarking.h"
#include "holidays/rules/DefinitionColumns.h"
#include "holidays/rules/HolidayEntry.h"
#include "holidays/storage/ControlCharacters.h"
#include "holidays/storage/ValidUtf8.h"
#include "platform/MessageBox.h"
#include "res/StringTable.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>

namespace quorvel::cli {

const char* const HolidaysUsage =
    "  quorvel holidays defs [--json] [--db-dir DIR]\n"
    "               every stored definition: Description, Recur, Base Date, From Yr, Thru Yr,\n"
    "               Recur Type, Recur Rules (tab-separated)\n"
    "  quorvel holidays marked --from YYYY-MM-DD --to YYYY-MM-DD [--json] [--db-dir DIR]\n"
    "               each marked date in the range with its description\n"
    "  quorvel holidays conflicts [--json] [--db-dir DIR]\n"
    "               the occurrences a load drops because their date is already marked\n"
    "               --json: defs, marked and conflicts as one JSON document\n"
    "  quorvel holidays add --date YYYY-MM-DD [--desc TEXT] [--recur RULE --from YYYY --thru "
    "YYYY]\n"
    "               [--shift 1|2] [--last-week] [--days N] [--anchor MM-DD] [--substitute]\n"
    "               [--yes] [--db-dir DIR]\n"
    "               RULE: same-date, same-week-day, good-friday, easter, victoria-day,\n"
    "               easter-days (--days N from Easter Sunday, -80..250), easter-monday,\n"
    "               ascension, whit-monday, corpus-christi, shrove-tuesday,\n"
    "               weekday-on-or-after, weekday-on-or-before (the date's weekday on or\n"
    "               after/before --anchor MM-DD of each year);\n"
    "               --shift (same-date): 1 Sat->Fri, Sun->Mon; 2 Fri->Thu, Sat/Sun->Fri;\n"
    "               --last-week (same-week-day): always the last such weekday of the month;\n"
    "               --substitute: a Saturday or Sunday is marked on the next weekday that is\n"
    "               not already a holiday;\n"
    "               --yes answers Yes when the date is not the chosen feast\n"
    "  quorvel holidays remove --date YYYY-MM-DD [--yes] [--db-dir DIR]\n"
    "               unmarks the date; a recurring holiday needs --yes (all occurrences go)\n"
    "  quorvel holidays export --ics FILE [--from YYYY --thru YYYY] [--db-dir DIR]\n"
    "               writes the marked dates of those years (default: this year and the ten\n"
    "               after it) as all-day iCalendar events\n"
    "  quorvel holidays import --ics FILE [--from YYYY --thru YYYY] [--dry-run] [--db-dir DIR]\n"
    "               adds the file's all-day events: a yearly rule on a fixed date or on the\n"
    "               n-th or last weekday of a month becomes a recurring definition for the\n"
    "               rule's own years, any other event single holidays on its dates in the\n"
    "               years given (default as for export); all or nothing; --dry-run only tells\n"
    "  quorvel holidays where [--db-dir DIR]\n"
    "               the holiday table's file: HOLIDAY.db in --db-dir, else in $QUORVEL_DB_DIR,\n"
    "               else in $XDG_DATA_HOME/Quorvel (~/.local/share/Quorvel)\n"
    "  quorvel holidays presets\n"
    "               the ready-made holiday sets: each set's country and subdivision, the\n"
    "               years it covers and its holidays\n"
    "  quorvel holidays preset NAME [--from YYYY --thru YYYY] [--dry-run] [--db-dir DIR]\n"
    "               NAME: COUNTRY or COUNTRY-SUBDIVISION as listed, such as de-by (Bavaria)\n"
    "               adds the set's holidays observed in those calendar years (default as for\n"
    "               export), all or nothing; a definition whose base date is stored or\n"
    "               marked is left out\n";

namespace {

// A change's questions, told on standard error and answered as ConsoleAnswers says.
class ConsoleQuestions : public ChangeQuestions {
public:
    bool useFeastDate(RecurType feast) override {
        return messageBoxById(notTheFeastMessage(feast), IdsCaution, MbYesNo | MbIconQuestion) ==
               MessageBoxAnswer::Yes;
    }
    bool useRuleBase(const std::string& question) override {
        return showMessage(question, stringById(IdsCaution), MbYesNo | MbIconQuestion) ==
               MessageBoxAnswer::Yes;
    }
    bool unmarkEveryOccurrence() override {
        return messageBoxById(IdsRecurringUnmark, IdsUnmarkHoliday, MbOkCancel) ==
               MessageBoxAnswer::Ok;
    }
    bool retryLockedRow() override {
        return showMessage(HolidayStore::TableName, "Record Locked", MbRetryCancel) ==
               MessageBoxAnswer::Retry;
    }
};

// Makes every question of one run answer Yes (--yes) or decline, on standard error.
class ConsoleAnswers {
public:
    explicit ConsoleAnswers(bool agree)
        : m_console(agree ? ConsoleMessageBox::Answering::Agree
                          : ConsoleMessageBox::Answering::Decline) {
        setMessageBoxService(&m_console);
    }
    ~ConsoleAnswers() { setMessageBoxService(nullptr); }
    ConsoleAnswers(const ConsoleAnswers&) = delete;
    ConsoleAnswers& operator=(const ConsoleAnswers&) = delete;

private:
    ConsoleMessageBox m_console;
};

int usageError(CommandIo io, const std::string& message) {
    return holidaysUsageError(io, message);
}

// The date of a required option, or the refusal already written.
std::optional<TDate> requiredDate(const std::optional<std::string>& text, CommandIo io) {
    TDate date;
    if (auto refusal = dateOption(nullptr, *text, date)) {
        io.err << *refusal << "\n";
        return std::nullopt;
    }
    return date;
}

// Admits the change for this instance alone, then opens and loads the table.
bool openForChange(InstanceGuard& instance, HolidayTable& table, HolidayCalendar& calendar,
                   const std::string& dbDir, HolidayTable::Creation creation, CommandIo io) {
    return instance.admitted(io) && table.open(dbDir, creation, io.err) && table.load(calendar);
}

struct NamedRule {
    RecurType rule;
    const char* easterDays; // the feasts counted from Easter: their days
};

std::optional<NamedRule> ruleNamed(const std::string& name) {
    struct Entry {
        const char* name;
        NamedRule rule;
    };
    // clang-format off
    static constexpr Entry Rules[] = {
        {"same-date", {RecurType::SameDate, nullptr}},
        {"same-week-day", {RecurType::SameWeekDay, nullptr}},
        {"good-friday", {RecurType::GoodFriday, nullptr}},
        {"easter", {RecurType::Easter, nullptr}},
        {"victoria-day", {RecurType::VictoriaDay, nullptr}},
        {"easter-days", {RecurType::EasterOffset, nullptr}},
        {"easter-monday", {RecurType::EasterOffset, "1"}},
        {"ascension", {RecurType::EasterOffset, "39"}},
        {"whit-monday", {RecurType::EasterOffset, "50"}},
        {"corpus-christi", {RecurType::EasterOffset, "60"}},
        {"shrove-tuesday", {RecurType::EasterOffset, "-47"}},
        {"weekday-on-or-after", {RecurType::WeekdayOnOrAfter, nullptr}},
        {"weekday-on-or-before", {RecurType::WeekdayOnOrBefore, nullptr}},
    };
    // clang-format on
    for (const Entry& entry : Rules)
        if (name == entry.name)
            return entry.rule;
    return std::nullopt;
}

void noteConflicts(const HolidayCalendar& calendar, CommandIo io) {
    noteHolidayConflicts(calendar, io);
}

int addHoliday(Args& args, const std::string& dbDir, CommandIo io) {
    const auto dateText = args.value("--date");
    const auto description = args.value("--desc");
    const auto recur = args.value("--recur");
    const auto from = args.value("--from");
    const auto thru = args.value("--thru");
    const auto shift = args.value("--shift");
    const bool lastWeek = args.flag("--last-week");
    const auto days = args.value("--days");
    const auto anchor = args.value("--anchor");
    const bool substitute = args.flag("--substitute");
    const bool yes = args.flag("--yes");
    if (const std::string error = args.error(); !error.empty())
        return usageError(io, error);
    if (!dateText)
        return usageError(io, "add needs --date");
    if (!recur && (from || thru || shift || lastWeek || days || anchor || substitute))
        return usageError(io, "--from, --thru, --shift, --last-week, --days, --anchor and "
                              "--substitute need --recur");

    const auto date = requiredDate(dateText, io);
    if (!date)
        return ExitRefused;
    HolidayEntry entry;
    const HolidayEntrySetup setup = prepareHolidayEntry(entry, *date);
    if (description) {
        if (clippedDescription(*description).size() != description->size()) {
            io.err << "A description holds at most " << DescriptionLength << " characters\n";
            return ExitRefused;
        }
        if (hasControlCharacters(*description)) {
            io.err << "A description holds no control characters\n";
            return ExitRefused;
        }
        if (validUtf8(*description) != *description) {
            io.err << "A description holds only valid UTF-8 text\n";
            return ExitRefused;
        }
        entry.description = *description;
    }
    if (recur) {
        const auto rule = ruleNamed(*recur);
        if (!rule)
            return usageError(io, "unknown --recur rule '" + *recur + "'");
        entry.recurring = true;
        entry.rule = rule->rule;
        const bool countsDays = rule->rule == RecurType::EasterOffset && !rule->easterDays;
        if (countsDays != days.has_value())
            return usageError(io, "--days goes with --recur easter-days, which needs it");
        if (rule->easterDays)
            entry.easterDays = rule->easterDays;
        else if (days)
            entry.easterDays = *days;
        const bool weekdayRule =
            rule->rule == RecurType::WeekdayOnOrAfter || rule->rule == RecurType::WeekdayOnOrBefore;
        if (weekdayRule != anchor.has_value())
            return usageError(io, "--anchor goes with the weekday-on-or-* rules, which need it");
        if (anchor)
            entry.anchorDay = *anchor;
        if (substitute && shift)
            return usageError(io, "--substitute and --shift each move a weekend day: one of them");
        entry.substitute = substitute;
        if ((from && !isYearText(*from)) || (thru && !isYearText(*thru)))
            return usageError(io, "--from and --thru take years of up to four digits");
        entry.fromYear = from.value_or("");
        entry.thruYear = thru.value_or("");
        if (shift) {
            if (rule->rule != RecurType::SameDate || (*shift != "1" && *shift != "2"))
                return usageError(io, "--shift takes 1 or 2, with --recur same-date");
            entry.satSunShift = *shift == "1";
            entry.friWeekendShift = *shift == "2";
        }
        if (lastWeek) {
            if (rule->rule != RecurType::SameWeekDay)
                return usageError(io, "--last-week goes with --recur same-week-day");
            if (!setup.lastWeekAllowed && !entry.lastWeek) {
                io.err << isoDate(*date) << " is not the last such weekday of its month\n";
                return ExitRefused;
            }
            entry.lastWeek = true;
        }
    }
    if (const EntryCheck check = checkHolidayEntry(entry, *date); !check.accepted()) {
        io.err << check.message << "\n";
        return ExitRefused;
    }

    InstanceGuard instance(dbDir);
    HolidayTable table;
    HolidayCalendar calendar;
    if (!openForChange(instance, table, calendar, dbDir, HolidayTable::Creation::IfMissing, io))
        return ExitRefused;

    ConsoleAnswers answers(yes);
    ConsoleQuestions questions;
    const MarkResult marked = markHoliday(*table.store(), calendar, entry, *date, questions);
    if (reportStoreError(marked.error))
        return ExitRefused;
    switch (marked.outcome) {
    case MarkOutcome::Marked:
        break;
    case MarkOutcome::Declined:
        io.err << "Nothing was written (--yes uses the feast's date)\n";
        return ExitRefused;
    case MarkOutcome::AlreadyDefined:
        io.err << AlreadyStoredText << "\n";
        return ExitRefused;
    case MarkOutcome::Failed:
        return ExitRefused;
    }
    // A single holiday changes the dates in place; the full load tells of any conflict.
    if (!entry.recurring && !table.load(calendar))
        return ExitRefused;
    noteConflicts(calendar, io);
    return ExitOk;
}

int removeHoliday(Args& args, const std::string& dbDir, CommandIo io) {
    const auto dateText = args.value("--date");
    const bool yes = args.flag("--yes");
    if (const std::string error = args.error(); !error.empty())
        return usageError(io, error);
    if (!dateText)
        return usageError(io, "remove needs --date");
    const auto date = requiredDate(dateText, io);
    if (!date)
        return ExitRefused;

    InstanceGuard instance(dbDir);
    HolidayTable table;
    HolidayCalendar calendar;
    if (!openForChange(instance, table, calendar, dbDir, HolidayTable::Creation::ExistingOnly, io))
        return ExitRefused;
    if (!table.store() || !calendar.IsHoliday(*date)) {
        io.err << isoDate(*date) << " is not a marked holiday\n";
        return ExitRefused;
    }

    ConsoleAnswers answers(yes);
    ConsoleQuestions questions;
    const UnmarkResult unmarked = unmarkHoliday(*table.store(), calendar, *date, questions);
    if (reportStoreError(unmarked.error))
        return ExitRefused;
    switch (unmarked.outcome) {
    case UnmarkOutcome::Unmarked:
        noteConflicts(calendar, io);
        return ExitOk;
    case UnmarkOutcome::Cancelled:
        io.err << "Nothing was removed (--yes removes every occurrence)\n";
        return ExitRefused;
    case UnmarkOutcome::Failed:
        return ExitRefused;
    }
    return ExitRefused;
}

} // namespace

int holidaysUsageError(CommandIo io, const std::string& message) {
    io.err << "quorvel holidays: " << message << "\n\nUsage:\n" << HolidaysUsage;
    return ExitUsage;
}

void noteHolidayConflicts(const HolidayCalendar& calendar, CommandIo io) {
    if (calendar.conflictsFound())
        io.err << "Holidays conflict; 'quorvel holidays conflicts' lists them\n";
}

int runHolidays(Args& args, CommandIo io) {
    const auto action = args.positional();
    const std::string dbDir = args.value("--db-dir").value_or("");
    if (!action)
        return usageError(io, "say defs, marked, conflicts, add, remove, export, import, "
                              "presets, preset or where");
    if (*action == "add")
        return addHoliday(args, dbDir, io);
    if (*action == "remove")
        return removeHoliday(args, dbDir, io);
    if (*action == "export")
        return exportHolidaysTo(args, dbDir, io);
    if (*action == "import")
        return importHolidaysFrom(args, dbDir, io);
    if (*action == "presets")
        return listHolidayPresets(args, io);
    if (*action == "where")
        return tellTableWhere(dbDir, io);
    if (*action == "preset")
        return addHolidayPreset(args, dbDir, io);

    const ListFormat format = args.flag("--json") ? ListFormat::Json : ListFormat::Text;
    std::optional<std::string> fromText;
    std::optional<std::string> toText;
    if (*action == "marked") {
        fromText = args.value("--from");
        toText = args.value("--to");
        if (!fromText || !toText)
            return usageError(io, "marked needs --from and --to");
    } else if (*action != "defs" && *action != "conflicts") {
        return usageError(io, "unknown action '" + *action + "'");
    }
    if (const std::string error = args.error(); !error.empty())
        return usageError(io, error);

    std::optional<TDate> from;
    std::optional<TDate> to;
    if (fromText) {
        from = requiredDate(fromText, io);
        to = requiredDate(toText, io);
        if (!from || !to)
            return ExitRefused;
    }
    HolidayTable table;
    if (!table.open(dbDir, HolidayTable::Creation::ReadOnly, io.err))
        return ExitRefused;
    if (*action == "defs")
        return listDefinitions(table.store(), io, format);

    HolidayCalendar calendar;
    if (!table.load(calendar))
        return ExitRefused;
    if (*action == "marked")
        return listMarked(calendar, *from, *to, io, format);
    return listConflicts(calendar, io, format);
}

} // namespace quorvel::cli
