#include "platform/InstanceLimit.h"

#include "platform/CountingSemaphore.h"
#include "platform/MessageBox.h"

namespace quorvel {

InstanceLimit takeInstanceCount(CountingSemaphore& semaphore) {
    if (!semaphore.isValid())
        return InstanceLimit::NoHandle;
    return semaphore.tryAcquire() ? InstanceLimit::Acquired : InstanceLimit::LimitReached;
}

void showMaxInstancesExceeded() {
    showMessage(MaxInstancesText, MaxInstancesCaption, MbIconStop);
}

} // namespace quorvel
