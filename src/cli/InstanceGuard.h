#pragma once

#include "cli/Commands.h"
#include "platform/InstanceSemaphore.h"

namespace quorvel::cli {

// Changing the table is for a sole instance, as in the window: this run holds a count while
// it works, and refuses when another instance holds one too.
class InstanceGuard {
public:
    // False, with the refusal already written, when another instance runs.
    bool admitted(CommandIo io);

private:
    InstanceSemaphore m_semaphore;
};

} // namespace quorvel::cli
