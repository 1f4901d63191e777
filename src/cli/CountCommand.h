#pragma once

#include "cli/Command.h"
#include "cli/CommonOptions.h"

#include <optional>
#include <string>

namespace quorvel {
struct ReportInput;
}

namespace quorvel::cli {

// `quorvel count`: the countable days between two dates and their Actual difference.
class CountCommand final : public Command {
public:
    explicit CountCommand(CLI::App& parent);
    int run(CommandIo io) override { return answer(io, nullptr); }
    // As run(); given `report`, a single answered query is also described there.
    int answer(CommandIo io, ReportInput* report);
    const CommonOptions& common() const { return m_common; }

private:
    CommonOptions m_common;
    std::optional<std::string> m_from, m_to, m_actual;
    std::optional<std::string> m_fromColumn, m_toColumn;
    bool m_inclusive = false;
};

} // namespace quorvel::cli
