#pragma once

#include "cli/Commands.h"
#include "platform/ChangeClaim.h"
#include "platform/InstanceSemaphore.h"

namespace quorvel::cli {

// Changing the table is for a sole instance, as in the window: this run holds the change claim
// while it works, and refuses when a window runs or another change is in progress. It takes no
// instance count, so scripts never use up one of the three windows.
class InstanceGuard {
public:
    // For the holiday table in `tableDir`.
    explicit InstanceGuard(const std::string& tableDir);

    // False, with the refusal already written, when another instance runs.
    bool admitted(CommandIo io);

private:
    InstanceSemaphore m_semaphore;
    ChangeClaim m_claim; // held from the check to the end of the run, under the semaphore's name
};

} // namespace quorvel::cli
