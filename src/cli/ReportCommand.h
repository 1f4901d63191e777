#pragma once

#include "cli/CalcCommand.h"
#include "cli/Command.h"
#include "cli/CountCommand.h"

#include <optional>
#include <string>

namespace quorvel::cli {

// `quorvel report --pdf FILE calc|count ...`: the window's printed report of the same query.
// The query's options are those of calc and count, under this command.
class ReportCommand final : public Command {
public:
    explicit ReportCommand(CLI::App& parent);
    int run(CommandIo io) override;

private:
    std::optional<std::string> m_pdf;
    CalcCommand m_calc;
    CountCommand m_count;
};

} // namespace quorvel::cli
