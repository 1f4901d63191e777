#include "cli/InstanceGuard.h"

#include "holidays/HolidayMarking.h"
#include "platform/InstanceLimit.h"
#include "platform/SingleInstance.h"

#include <ostream>

namespace quorvel::cli {

bool InstanceGuard::admitted(CommandIo io) {
    if (takeInstanceCount(m_semaphore) == InstanceLimit::LimitReached) {
        io.err << MaxInstancesText << "\n";
        return false;
    }
    if (!IsSingleInstance(&m_semaphore)) {
        showMarkUnmarkRefused();
        return false;
    }
    return true;
}

} // namespace quorvel::cli
