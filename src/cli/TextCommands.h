#pragma once

#include "cli/Command.h"

#include <optional>
#include <string>

namespace quorvel::cli {

// `quorvel parse`: a text as Paste Date recognises it.
class ParseCommand final : public Command {
public:
    explicit ParseCommand(CLI::App& parent);
    int run(CommandIo io) override;

private:
    std::optional<std::string> m_text;
};

// `quorvel week`: the Week# of a date.
class WeekCommand final : public Command {
public:
    explicit WeekCommand(CLI::App& parent);
    int run(CommandIo io) override;

private:
    std::optional<std::string> m_date;
};

// Adds `quorvel format` (dates as Copy Date writes them), `quorvel parse` and `quorvel week`.
void addTextCommands(CLI::App& parent, CommandSet& commands);

} // namespace quorvel::cli
