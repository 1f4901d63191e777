#include "cli/SettingsCommand.h"

#include "cli/HelpFormatter.h"

#include <CLI/CLI.hpp>
#include <string>

namespace quorvel::cli {

namespace {

const std::string Usage =
    "  quorvel settings list [GROUP]        every setting (of GROUP: count, options,\n"
    "               selections, calc, actual, copy, tips, display, location, definitions)\n"
    "               with what the program reads; one not stored, stored in another form\n"
    "               or read as its default is marked\n"
    "  quorvel settings get NAME            for example options.prompt-close\n"
    "  quorvel settings set NAME VALUE [--force]\n"
    "               for example count.holidays off, count.days 1111100; a value must be\n"
    "               one the program writes (--force stores any number or text)\n"
    "  quorvel settings delete NAME|GROUP   back to the default\n"
    "               [--config-dir DIR] moves the settings store (also for calc and count)\n";

// `settings list|get|set|delete`: one request to the store, with NAME and VALUE as its words.
class SettingsAction final : public Command {
public:
    using Action = SettingsRequest::Action;
    SettingsAction(CLI::App& settings, Action action, const char* name, const char* description)
        : Command(settings.add_subcommand(name, description)) {
        m_request.action = action;
        CLI::App& command = app();
        const char* named = action == Action::List     ? "a group of settings (default: all)"
                            : action == Action::Delete ? "a setting or a group of settings"
                                                       : "a setting, for example count.days";
        command.add_option(action == Action::List ? "GROUP" : "NAME", m_name, named)->type_name("");
        if (action == Action::Set) {
            command.add_option("VALUE", m_value, "the value, as the program writes it")
                ->type_name("");
            command.add_flag("--force", m_request.force, "stores any number or text");
        }
        addConfigDirOption(command);
    }
    int run(CommandIo io) override {
        if (m_request.action != Action::List && !m_name)
            return usageError(io, app().get_name() + " needs NAME");
        if (m_request.action == Action::Set && !m_value)
            return usageError(io, "set needs NAME and VALUE");
        m_request.name = m_name.value_or("");
        m_request.value = m_value.value_or("");
        return runSettingsRequest(m_request, io);
    }

private:
    SettingsRequest m_request;
    std::optional<std::string> m_name, m_value;
};

} // namespace

void addSettingsCommands(CLI::App& parent, CommandSet& commands) {
    CLI::App& settings = *parent.add_subcommand("settings", "looks into and repairs the settings");
    setUsage(settings, Usage);
    settings.require_subcommand(1);
    addConfigDirOption(settings);
    using Action = SettingsAction::Action;
    commands.add<SettingsAction>(settings, Action::List, "list",
                                 "every setting with what the program reads, marking the odd");
    commands.add<SettingsAction>(settings, Action::Get, "get", "one setting's value");
    commands.add<SettingsAction>(settings, Action::Set, "set", "stores one setting");
    commands.add<SettingsAction>(settings, Action::Delete, "delete",
                                 "a setting, or a group, back to the default");
}

} // namespace quorvel::cli
