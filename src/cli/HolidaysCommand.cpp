#include "cli/HolidaysCommand.h"

#include "cli/AddRequest.h"
#include "cli/Command.h"
#include "cli/CommonOptions.h"
#include "cli/DefinitionsImport.h"
#include "cli/HelpFormatter.h"
#include "cli/HolidayExchange.h"
#include "cli/HolidayLists.h"
#include "cli/HolidayPresets.h"
#include "cli/HolidayTable.h"
#include "cli/InstanceGuard.h"
#include "cli/Messages.h"
#include "cli/OptionChecks.h"
#include "cli/TableWhere.h"
#include "date/IsoDate.h"
#include "holidays/marking/HolidayMarking.h"
#include "holidays/rules/DefinitionColumns.h"
#include "holidays/rules/HolidayEntry.h"
#include "holidays/rules/RuleNames.h"
#include "platform/MessageBox.h"
#include "res/StringTable.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <variant>

namespace quorvel::cli {

namespace {

constexpr const char* HolidaysUsage =
    "  quorvel holidays defs [--json] [--db-dir DIR]\n"
    "               every stored definition: Description, Recur, Base Date, From Yr, Thru Yr,\n"
    "               Recur Type, Recur Rules (tab-separated); --json: each rule as add takes\n"
    "               it (recur, shift, last_week, days, anchor, weekday, substitute)\n"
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
    "  quorvel holidays add --from-json FILE|- [--db-dir DIR]\n"
    "               stores every definition of what 'holidays defs --json' wrote (- for\n"
    "               standard input), all or nothing\n"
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

// The date of a required option, or the refusal already written.
std::optional<TDate> requiredDate(const std::optional<std::string>& text, CommandIo io) {
    TDate date;
    if (auto refusal = dateOption(nullptr, *text, date)) {
        complain(io.err) << *refusal << "\n";
        return std::nullopt;
    }
    return date;
}

// Admits the change for this instance alone, then opens and loads the table.
bool openForChange(InstanceGuard& instance, HolidayTable& table, HolidayCalendar& calendar,
                   const std::string& dbDir, HolidayTable::Creation creation, CommandIo io) {
    return instance.admitted(io) && table.open(dbDir, creation, io.err) && table.load(calendar);
}

void noteConflicts(const HolidayCalendar& calendar, CommandIo io) {
    noteHolidayConflicts(calendar, io);
}

// `holidays add`: marks a date, once or by a recurring rule.
class AddCommand final : public Command {
public:
    explicit AddCommand(CLI::App& holidays)
        : Command(holidays.add_subcommand("add", "marks a date as a holiday, once or recurring")) {
        CLI::App& add = app();
        AddRequest& r = m_request;
        add.add_option(optionName(AddField::Date), r.date, "the date to mark")
            ->type_name("YYYY-MM-DD");
        add.add_option(optionName(AddField::Description), r.description, "its description")
            ->type_name("TEXT");
        add.add_option(optionName(AddField::Recur), r.recur, ruleNameList())->type_name("RULE");
        add.add_option(optionName(AddField::From), r.from, "the first year of the rule")
            ->type_name("YYYY");
        add.add_option(optionName(AddField::Thru), r.thru, "the last year of the rule")
            ->type_name("YYYY");
        add.add_option(optionName(AddField::Shift), r.shift,
                       "same-date: 1 Saturday to Friday, Sunday to Monday; 2 Friday to "
                       "Thursday, the weekend to Friday")
            ->type_name("1|2");
        add.add_flag(optionName(AddField::LastWeek), r.lastWeek,
                     "same-week-day: always the last such weekday of the month");
        add.add_option(optionName(AddField::Days), r.days,
                       "easter-days: the days from Easter Sunday, -80 to 250")
            ->type_name("N");
        add.add_option(optionName(AddField::Anchor), r.anchor,
                       "weekday-on-or-after/before: the day of each year the weekday is found from")
            ->type_name("MM-DD");
        add.add_flag(optionName(AddField::Substitute), r.substitute,
                     "a Saturday or Sunday is marked on the next weekday not already a holiday");
        add.add_flag("--yes", m_yes, "answers Yes when the date is not the chosen feast");
        add.add_option("--from-json", m_fromJson,
                       "stores every definition of a JSON document as 'holidays defs --json' "
                       "writes it, all or nothing; - for standard input")
            ->type_name("FILE");
        addDbDirOption(add, m_dbDir);
    }
    int run(CommandIo io) override;

private:
    AddRequest m_request;
    std::optional<std::string> m_fromJson;
    bool m_yes = false;
    std::string m_dbDir; // empty: the usual place
};

int AddCommand::run(CommandIo io) {
    if (m_fromJson) {
        const AddRequest& r = m_request;
        if (r.date || r.description || r.recur || r.from || r.thru || r.shift || r.days ||
            r.anchor || r.lastWeek || r.substitute || m_yes)
            return usageError(io, "--from-json takes the definitions from the file alone");
        return addDefinitionsFromJson(*m_fromJson, m_dbDir, io);
    }
    auto planned = planAdd(m_request, AddSource::Options);
    if (const auto* refusal = std::get_if<AddRefusal>(&planned)) {
        if (refusal->status == ExitUsage)
            return usageError(io, refusal->message);
        complain(io.err) << refusal->message << "\n";
        return refusal->status;
    }
    const HolidayEntry& entry = std::get<AddPlan>(planned).entry;
    const TDate date = std::get<AddPlan>(planned).date;

    InstanceGuard instance(m_dbDir);
    HolidayTable table;
    HolidayCalendar calendar;
    if (!openForChange(instance, table, calendar, m_dbDir, HolidayTable::Creation::IfMissing, io))
        return ExitRefused;

    ConsoleAnswers answers(m_yes);
    ConsoleQuestions questions;
    const MarkResult marked = markHoliday(*table.store(), calendar, entry, date, questions);
    if (reportStoreError(marked.error))
        return ExitRefused;
    switch (marked.outcome) {
    case MarkOutcome::Marked:
        break;
    case MarkOutcome::Declined:
        complain(io.err) << "Nothing was written (--yes uses the feast's date)\n";
        return ExitRefused;
    case MarkOutcome::AlreadyDefined:
        complain(io.err) << AlreadyStoredText << "\n";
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

// `holidays remove`: unmarks a date.
class RemoveCommand final : public Command {
public:
    explicit RemoveCommand(CLI::App& holidays)
        : Command(holidays.add_subcommand("remove", "unmarks a holiday")) {
        CLI::App& remove = app();
        remove.add_option("--date", m_date, "the date to unmark")->type_name("YYYY-MM-DD");
        remove.add_flag("--yes", m_yes, "a recurring holiday: removes every occurrence");
        addDbDirOption(remove, m_dbDir);
    }
    int run(CommandIo io) override;

private:
    std::optional<std::string> m_date;
    bool m_yes = false;
    std::string m_dbDir; // empty: the usual place
};

int RemoveCommand::run(CommandIo io) {
    if (!m_date)
        return usageError(io, "remove needs --date");
    const auto date = requiredDate(m_date, io);
    if (!date)
        return ExitRefused;

    InstanceGuard instance(m_dbDir);
    HolidayTable table;
    HolidayCalendar calendar;
    if (!openForChange(instance, table, calendar, m_dbDir, HolidayTable::Creation::ExistingOnly,
                       io))
        return ExitRefused;
    if (!table.store() || !calendar.IsHoliday(*date)) {
        complain(io.err) << isoDate(*date) << " is not a marked holiday\n";
        return ExitRefused;
    }

    ConsoleAnswers answers(m_yes);
    ConsoleQuestions questions;
    const UnmarkResult unmarked = unmarkHoliday(*table.store(), calendar, *date, questions);
    if (reportStoreError(unmarked.error))
        return ExitRefused;
    switch (unmarked.outcome) {
    case UnmarkOutcome::Unmarked:
        noteConflicts(calendar, io);
        return ExitOk;
    case UnmarkOutcome::Cancelled:
        complain(io.err) << "Nothing was removed (--yes removes every occurrence)\n";
        return ExitRefused;
    case UnmarkOutcome::Failed:
        return ExitRefused;
    }
    return ExitRefused;
}

// `holidays defs`, `holidays marked` and `holidays conflicts`: what the table holds.
class ListCommand final : public Command {
public:
    enum class List { Definitions, Marked, Conflicts };
    ListCommand(CLI::App& holidays, List list)
        : Command(holidays.add_subcommand(nameOf(list), descriptionOf(list))), m_list(list) {
        CLI::App& command = app();
        if (list == List::Marked) {
            command.add_option("--from", m_from, "one end of the range")->type_name("YYYY-MM-DD");
            command.add_option("--to", m_to, "the other end")->type_name("YYYY-MM-DD");
        }
        command.add_flag("--json", m_json, "one JSON document");
        addDbDirOption(command, m_dbDir);
    }
    int run(CommandIo io) override;

private:
    static const char* nameOf(List list) {
        return list == List::Definitions ? "defs" : list == List::Marked ? "marked" : "conflicts";
    }
    static const char* descriptionOf(List list) {
        switch (list) {
        case List::Definitions:
            return "every stored definition";
        case List::Marked:
            return "each marked date in a range with its description";
        case List::Conflicts:
            return "the occurrences a load drops because their date is already marked";
        }
        return "";
    }

    List m_list;
    std::optional<std::string> m_from, m_to;
    bool m_json = false;
    std::string m_dbDir; // empty: the usual place
};

int ListCommand::run(CommandIo io) {
    const ListFormat format = m_json ? ListFormat::Json : ListFormat::Text;
    std::optional<TDate> from;
    std::optional<TDate> to;
    if (m_list == List::Marked) {
        if (!m_from || !m_to)
            return usageError(io, "marked needs --from and --to");
        from = requiredDate(m_from, io);
        to = requiredDate(m_to, io);
        if (!from || !to)
            return ExitRefused;
    }
    HolidayTable table;
    if (!table.open(m_dbDir, HolidayTable::Creation::ReadOnly, io.err))
        return ExitRefused;
    if (m_list == List::Definitions)
        return listDefinitions(table.store(), io, format);

    HolidayCalendar calendar;
    if (!table.load(calendar))
        return ExitRefused;
    if (m_list == List::Marked)
        return listMarked(calendar, *from, *to, io, format);
    return listConflicts(calendar, io, format);
}

// `holidays where`: the table's file.
class WhereCommand final : public Command {
public:
    explicit WhereCommand(CLI::App& holidays)
        : Command(holidays.add_subcommand("where", "the holiday table's file")) {
        addDbDirOption(app(), m_dbDir);
    }
    int run(CommandIo io) override { return tellTableWhere(m_dbDir, io); }

private:
    std::string m_dbDir;
};

} // namespace

void noteHolidayConflicts(const HolidayCalendar& calendar, CommandIo io) {
    if (calendar.conflictsFound())
        complain(io.err) << "Holidays conflict; 'quorvel holidays conflicts' lists them\n";
}

void addHolidaysCommands(CLI::App& parent, CommandSet& commands, const IcsExchange& ics) {
    CLI::App& holidays =
        *parent.add_subcommand("holidays", "the holiday table: lists, changes, iCalendar, sets");
    setUsage(holidays, HolidaysUsage);
    holidays.require_subcommand(1);
    commands.add<ListCommand>(holidays, ListCommand::List::Definitions);
    commands.add<ListCommand>(holidays, ListCommand::List::Marked);
    commands.add<ListCommand>(holidays, ListCommand::List::Conflicts);
    commands.add<AddCommand>(holidays);
    commands.add<RemoveCommand>(holidays);
    addExchangeCommands(holidays, commands, ics);
    addPresetCommands(holidays, commands);
    commands.add<WhereCommand>(holidays);
}

} // namespace quorvel::cli
