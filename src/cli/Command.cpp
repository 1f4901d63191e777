/*
 * Names commands for messages, finds the object that runs a parsed subcommand, and adds the two
 * folder options. The parent links of the CLI11 tree serve both the naming and the search.
 */
#include "cli/Command.h"

#include "cli/Messages.h"
#include "cli/OptionChecks.h"
#include "platform/XdgPaths.h"

#include <CLI/CLI.hpp>
#include <vector>

namespace quorvel::cli {

std::string Command::path() const {
    return commandPath(*m_app);
}

int Command::usageError(CommandIo io, const std::string& problem) const {
    // The cli:: is needed because this method hides the free function of the same name.
    return cli::usageError(io, path(), problem);
}

// Climbs from the subcommand towards the program and takes the nearest one registered. The set
// keeps ownership.
Command* CommandSet::find(const CLI::App* app) const {
    for (; app; app = app->get_parent())
        if (const auto it = m_commands.find(app); it != m_commands.end())
            return it->second.get();
    return nullptr;
}

std::string commandPath(const CLI::App& app) {
    std::vector<std::string> names;
    // Stops before the program, whose path is therefore empty. Names come innermost first and are
    // reversed below: "holidays add".
    for (const CLI::App* at = &app; at->get_parent(); at = at->get_parent())
        names.push_back(at->get_name());
    std::string path;
    for (auto name = names.rbegin(); name != names.rend(); ++name)
        path.append(path.empty() ? "" : " ").append(*name);
    return path;
}

void addDbDirOption(CLI::App& app, std::string& dir) {
    app.add_option("--db-dir", dir,
                   "the folder of the holiday table (default: $QUORVEL_DB_DIR, else "
                   "~/.local/share/Quorvel)")
        ->type_name("DIR")
        ->check(NonEmptyValue("a folder"));
}

void addConfigDirOption(CLI::App& app) {
    // Takes effect during the parse, before the command runs.
    app.add_option_function<std::string>(
           "--config-dir", [](const std::string& dir) { xdg::setConfigDirOverride(dir); },
           "where the settings are kept (default: $QUORVEL_CONFIG_DIR, else "
           "~/.config/Quorvel)")
        ->type_name("DIR")
        ->check(NonEmptyValue("a folder"));
}

} // namespace quorvel::cli
