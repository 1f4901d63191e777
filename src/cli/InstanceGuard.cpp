#include "cli/InstanceGuard.h"

#include "platform/SingleInstance.h"

namespace quorvel::cli {

bool InstanceGuard::admitted(CommandIo /*io*/) {
    if (IsSoleChanger(m_semaphore, m_claim))
        return true;
    showMarkUnmarkRefused();
    return false;
}

} // namespace quorvel::cli
