#pragma once

#include "cli/Commands.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace CLI {
class App;
}

namespace quorvel::cli {

// One command of the command line. Its constructor adds it under its parent and binds every
// option to a member of its own (the one place its options are named); run() answers what the
// parse left there.
class Command {
public:
    virtual ~Command() = default;
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    virtual int run(CommandIo io) = 0;
    // "quorvel: PROBLEM" and where to read more, on standard error; the usage status.
    int usageError(CommandIo io, const std::string& problem) const;

    CLI::App& app() const { return *m_app; }
    // "calc", "holidays add": the words that name the command after "quorvel".
    std::string path() const;

protected:
    explicit Command(CLI::App* app) : m_app(app) {}

private:
    CLI::App* m_app;
};

// The commands of one command line, found by the parsed subcommand they own.
class CommandSet {
public:
    template <class T, class... Args> T& add(Args&&... args) {
        auto command = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *command;
        m_commands.emplace(&added.app(), std::move(command));
        return added;
    }
    // The command of `app`, else of its nearest parent that has one; null for none.
    Command* find(const CLI::App* app) const;

private:
    std::map<const CLI::App*, std::unique_ptr<Command>> m_commands;
};

// The words naming `app` after the program's name ("holidays add"); empty for the program.
std::string commandPath(const CLI::App& app);

// --db-dir DIR: the folder of the holiday table; `dir` keeps its default when not given.
void addDbDirOption(CLI::App& app, std::string& dir);
// --config-dir DIR: the settings store of this run; applied as soon as it is parsed.
void addConfigDirOption(CLI::App& app);

} // namespace quorvel::cli
