#pragma once

#include "cli/Command.h"
#include "cli/CommonOptions.h"
#include "cli/WorkdayOptions.h"

#include <optional>
#include <string>

namespace quorvel {
struct ReportInput;
}

namespace quorvel::cli {

// `quorvel calc`: the date an amount of days, weeks, months or years from a start.
class CalcCommand final : public Command {
public:
    explicit CalcCommand(CLI::App& parent);
    int run(CommandIo io) override { return answer(io, nullptr); }
    // As run(); given `report`, a single answered query is also described there, as the
    // window's report of the same calculation reads it.
    int answer(CommandIo io, ReportInput* report);
    const CommonOptions& common() const { return m_common; }

private:
    CommonOptions m_common;
    std::optional<std::string> m_start, m_plus, m_minus, m_unit, m_roll, m_monthEnd;
    RollDaysWords m_rollWords;
    std::optional<std::string> m_startColumn, m_amountColumn, m_unitColumn;
};

} // namespace quorvel::cli
