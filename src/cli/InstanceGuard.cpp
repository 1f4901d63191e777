#include "cli/InstanceGuard.h"

#include "platform/SingleInstance.h"
#include "platform/XdgPaths.h"

namespace quorvel::cli {

InstanceGuard::InstanceGuard(const std::string& tableDir)
    : m_semaphore(InstanceSemaphore::nameFor(xdg::holidayTableDir(tableDir))),
      m_claim(m_semaphore.name()) {}

bool InstanceGuard::admitted(CommandIo /*io*/) {
    if (IsSoleChanger(m_semaphore, m_claim))
        return true;
    showMarkUnmarkRefused();
    return false;
}

} // namespace quorvel::cli
