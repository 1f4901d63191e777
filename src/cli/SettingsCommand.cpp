#include "cli/SettingsCommand.h"

#include "platform/XdgPaths.h"

#include <ostream>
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

int usageError(CommandIo io, const std::string& problem) {
    io.err << "quorvel settings: " << problem << "\n\nUsage:\n" << Usage;
    return ExitUsage;
}

} // namespace

const char* const SettingsUsage = Usage.c_str();

bool applyConfigDirOption(Args& args) {
    const auto dir = args.value("--config-dir");
    if (!dir)
        return true;
    if (dir->empty())
        return false;
    xdg::setConfigDirOverride(*dir);
    return true;
}

int runSettings(Args& args, CommandIo io) {
    using Action = SettingsRequest::Action;
    if (!applyConfigDirOption(args))
        return usageError(io, "--config-dir needs a folder");
    SettingsRequest request;
    request.force = args.flag("--force");
    const auto action = args.positional();
    const auto name = args.positional();
    const auto value = args.positional();
    const auto extra = args.positional();
    if (const std::string problem = args.error(); !problem.empty())
        return usageError(io, problem);
    if (!action)
        return usageError(io, "missing action (list, get, set or delete)");
    if (extra)
        return usageError(io, "unexpected '" + *extra + "'");
    if (*action == "list")
        request.action = Action::List;
    else if (*action == "get")
        request.action = Action::Get;
    else if (*action == "set")
        request.action = Action::Set;
    else if (*action == "delete")
        request.action = Action::Delete;
    else
        return usageError(io, "unknown action '" + *action + "'");

    if (request.action != Action::Set && request.force)
        return usageError(io, "--force belongs to set");
    if (request.action == Action::Set ? !name || !value : value.has_value())
        return usageError(io, *action + (request.action == Action::Set ? " needs NAME and VALUE"
                                                                       : " takes one NAME"));
    if (!name && request.action != Action::List)
        return usageError(io, *action + " needs NAME");
    request.name = name.value_or("");
    request.value = value.value_or("");
    return runSettingsRequest(request, io);
}

} // namespace quorvel::cli
