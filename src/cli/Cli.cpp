#include "cli/CalcCommand.h"
#include "cli/Command.h"
#include "cli/Commands.h"
#include "cli/ConventionOptions.h"
#include "cli/CountCommand.h"
#include "cli/HelpFormatter.h"
#include "cli/HolidaysCommand.h"
#include "cli/Messages.h"
#include "cli/OptionChecks.h"
#include "cli/ReportCommand.h"
#include "cli/SettingsCommand.h"
#include "cli/TextCommands.h"
#include "platform/Clock.h"

#include <CLI/CLI.hpp>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::cli {
namespace {

constexpr const char* ProgramUsage =
    "  quorvel [--db-dir DIR] [--config-dir DIR]\n"
    "      Opens the window: two month calendars on the holiday table of DIR (default:\n"
    "      $QUORVEL_DB_DIR, else ~/.local/share/Quorvel). It needs a graphical session\n"
    "      (DISPLAY or WAYLAND_DISPLAY). A fourth running window on the same table is\n"
    "      refused (exit 18).\n"
    "  quorvel calc --start YYYY-MM-DD (--plus N | --minus N) --unit UNIT [OPTIONS]\n"
    "  quorvel count --from YYYY-MM-DD --to YYYY-MM-DD [OPTIONS]\n"
    "  quorvel report --pdf FILE calc|count [OPTIONS]\n"
    "  quorvel holidays defs|marked|conflicts|add|remove|export|import|presets|preset|where ...\n"
    "  quorvel settings list|get|set|delete ...\n"
    "  quorvel format [--format N] YYYY-MM-DD|--batch\n"
    "  quorvel parse TEXT\n"
    "  quorvel week DATE\n"
    "  quorvel help [COMMAND [ACTION]]\n";

constexpr const char* ProgramFooter =
    "'quorvel help COMMAND' or 'quorvel COMMAND --help' lists the options of one command.\n\n"
    "Environment, for demonstrations and automation:\n"
    "  QUORVEL_SPLASH_MS=N     the start-up picture's minimum time in ms (default 5000)\n"
    "  QUORVEL_TODAY=YYYY-MM-DD  the date the program takes as today\n"
    "  QUORVEL_MESSAGES=console  messages on standard error, answered Cancel or No\n"
    "  QUORVEL_CONFIG_DIR=DIR  where the settings are kept\n"
    "  QUORVEL_DB_DIR=DIR      where the holiday table is kept, unless --db-dir is given\n"
    "                          (default: $XDG_DATA_HOME/Quorvel, ~/.local/share/Quorvel)\n\n"
    "Exit status: 0 done, 1 refused (the message is on standard error), 2 usage error,\n"
    "18 the window could not start.";

// `quorvel help [COMMAND [ACTION]]`: the help of the command named.
class HelpCommand final : public Command {
public:
    explicit HelpCommand(CLI::App& parent)
        : Command(parent.add_subcommand("help", "the options of one command")), m_program(parent) {
        app()
            .add_option("COMMAND", m_words, "the command, and the action of holidays or settings")
            ->type_name("");
    }
    int run(CommandIo io) override {
        const CLI::App* shown = &m_program;
        for (const std::string& word : m_words) {
            const auto named = shown->get_subcommands(
                [&](const CLI::App* sub) { return sub->get_name() == word; });
            if (named.empty())
                return usageError(io, "no command '" + word + "' to help with");
            shown = named.front();
        }
        // Not help(), which would show the help of the command parsed: this one.
        io.out << shown->get_formatter()->make_help(shown, shown->get_name(),
                                                    CLI::AppFormatMode::Normal);
        return ExitOk;
    }

private:
    CLI::App& m_program;
    std::vector<std::string> m_words;
};

// Every command that works takes the week and date conventions; `help` and the groups do not.
void addConventionOptionsBelow(CLI::App& app) {
    for (CLI::App* sub : app.get_subcommands({})) {
        if (!sub->get_subcommands({}).empty())
            addConventionOptionsBelow(*sub);
        else if (sub->get_name() != "help")
            addConventionOptions(*sub);
    }
}

// The subcommand the parse reached last: the one a usage error belongs to.
const CLI::App& deepestParsed(const CLI::App& app) {
    const CLI::App* at = &app;
    for (auto parsed = at->get_subcommands(); !parsed.empty(); parsed = at->get_subcommands())
        at = parsed.front();
    return *at;
}

// One line naming the fault, in the program's words where CLI11's are not.
std::string problemText(const CLI::ParseError& error, const CLI::App& at) {
    std::string text = error.what();
    const std::size_t colon = text.find(": ");
    if (dynamic_cast<const CLI::ExtrasError*>(&error)) {
        const auto extras = at.remaining();
        const std::string word = extras.empty() ? text : extras.front();
        if (at.get_subcommands({}).empty() || word.rfind('-', 0) == 0)
            return "unexpected argument '" + word + "'";
        return "unknown command '" + (at.get_parent() ? commandPath(at) + " " : "") + word + "'";
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) && colon != std::string::npos)
        return text.substr(0, colon) + " needs a value";
    if (dynamic_cast<const CLI::ValidationError*>(&error) && colon != std::string::npos)
        return text.substr(0, colon) + " " + text.substr(colon + 2);
    if (dynamic_cast<const CLI::RequiredError*>(&error) && !at.get_subcommands({}).empty()) {
        if (const auto extras = at.remaining(); !extras.empty())
            return "unknown command '" + commandPath(at) + " " + extras.front() + "'";
        std::string names;
        for (const CLI::App* sub : at.get_subcommands({}))
            names += (names.empty() ? "" : ", ") + sub->get_name();
        return commandPath(at) + " needs one of " + names;
    }
    return text;
}

// The commands in the order help lists them, each under the word that names it.
struct CommandGroup {
    std::initializer_list<std::string_view> names;
    void (*add)(CLI::App& program, CommandSet& commands, const ProgramParts& parts);
};
const CommandGroup commandGroups[] = {
    {{"calc"}, [](CLI::App& p, CommandSet& c, const ProgramParts&) { c.add<CalcCommand>(p); }},
    {{"count"}, [](CLI::App& p, CommandSet& c, const ProgramParts&) { c.add<CountCommand>(p); }},
    {{"report"},
     [](CLI::App& p, CommandSet& c, const ProgramParts& parts) {
         c.add<ReportCommand>(p, parts.writeReport);
     }},
    {{"holidays"},
     [](CLI::App& p, CommandSet& c, const ProgramParts& parts) {
         addHolidaysCommands(p, c, parts.ics);
     }},
    {{"settings"},
     [](CLI::App& p, CommandSet& c, const ProgramParts&) { addSettingsCommands(p, c); }},
    {{"format", "parse", "week"},
     [](CLI::App& p, CommandSet& c, const ProgramParts&) { addTextCommands(p, c); }},
};

// Building every command's options is most of a short command's own work, so when the first
// word names a command only its group is built. Help, the window and anything else get all.
void addCommands(CLI::App& program, CommandSet& commands, const ProgramParts& parts,
                 std::string_view firstWord) {
    for (const CommandGroup& group : commandGroups) {
        for (const std::string_view name : group.names) {
            if (name == firstWord) {
                group.add(program, commands, parts);
                return;
            }
        }
    }
    for (const CommandGroup& group : commandGroups)
        group.add(program, commands, parts);
    commands.add<HelpCommand>(program);
}

} // namespace

int runCli(int argc, char** argv, CommandIo io, const ProgramParts& parts) {
    clearCommandLineChoices();
    CLI::App program("Calendar and date arithmetic", "quorvel");
    program.formatter(std::make_shared<HelpFormatter>());
    program.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    program.set_help_flag("-h,--help", "this help");
    program.set_version_flag("-V,--version", "quorvel 2.5", "the program's version");
    program.require_subcommand(0, 1);
    setUsage(program, ProgramUsage);
    WindowRequest window;
    addDbDirOption(program, window.dbDir);
    program.add_option("--config-dir", window.configDir, "the window's settings store")
        ->type_name("DIR")
        ->check(NonEmptyValue("a folder"));

    CommandSet commands;
    addCommands(program, commands, parts, argc > 1 ? argv[1] : "");
    addConventionOptions(program);
    addConventionOptionsBelow(program);
    // After the commands, which would inherit it.
    program.footer(std::string(ConventionHelp) + ProgramFooter);

    try {
        program.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        io.out << program.help();
        return ExitOk;
    } catch (const CLI::CallForVersion& version) {
        io.out << version.what() << '\n';
        return ExitOk;
    } catch (const CLI::ParseError& error) {
        const CLI::App& at = deepestParsed(program);
        return usageError(io, commandPath(at), problemText(error, at));
    }

    const CLI::App& chosen = deepestParsed(program);
    if (&chosen == &program) {
        window.conventions = commandLineChoices();
        return parts.startWindow ? parts.startWindow(window)
                                 : usageError(io, "", "a command is required");
    }
    for (const char* windowOption :
         {"--db-dir", "--config-dir", "--week-start", "--week-numbers", "--date-order"})
        if (program.count(windowOption))
            return usageError(io, "",
                              std::string(windowOption) +
                                  " before a command is the window's; give it after the command");
    // A test's or script's fixed date that cannot be used is refused, as the window refuses it.
    if (const char* problem = clock::todayProblem(); *problem) {
        complain(io.err) << problem << '\n';
        return ExitUsage;
    }
    followRunConventions();
    Command* command = commands.find(&chosen);
    if (!command)
        return usageError(io, commandPath(chosen), "no such command");
    return command->run(io);
}

} // namespace quorvel::cli
