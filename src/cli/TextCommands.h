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

// Adds `quorvel format` (dates as Copy Date writes them) and `quorvel parse`.
void addTextCommands(CLI::App& parent, CommandSet& commands);

} // namespace quorvel::cli
