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
    ReportCommand(CLI::App& parent, ReportWriter writeReport);
    int run(CommandIo io) override;

private:
    ReportWriter m_writeReport;
    std::optional<std::string> m_pdf;
    CalcCommand m_calc;
    CountCommand m_count;
};

} // namespace quorvel::cli
