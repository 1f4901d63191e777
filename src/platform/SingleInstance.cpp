#include "platform/SingleInstance.h"

#include "platform/ChangeClaim.h"
#include "platform/CountingSemaphore.h"
#include "platform/InstanceSemaphore.h"
#include "platform/MessageBox.h"
#include "res/StringTable.h"

namespace quorvel {
namespace {

// The count before our release when no other instance holds one.
constexpr long SoleInstanceCount = 2;

bool reportAndAllow(int textId) {
    messageBoxById(textId, IdsCheckSingleInstance, MbIconExclamation);
    return true;
}

} // namespace

bool IsSingleInstance(CountingSemaphore* semaphore) {
    if (!semaphore || !semaphore->isValid())
        return reportAndAllow(IdsNoSemaphoreHandle);
    long previousCount = 0;
    if (!semaphore->release(&previousCount))
        return reportAndAllow(IdsReleaseFailed);
    const bool single = previousCount == SoleInstanceCount;
    if (!semaphore->acquire())
        return reportAndAllow(IdsWaitFailed);
    return single && !ChangeClaim::heldByAnyone(semaphore->name());
}

bool IsSoleChanger(InstanceSemaphore& semaphore, ChangeClaim& claim) {
    const ChangeClaim::Outcome claimed = claim.take();
    if (claimed == ChangeClaim::Outcome::HeldElsewhere)
        return false;
    if (claimed == ChangeClaim::Outcome::NoHandle || !semaphore.isValid())
        return reportAndAllow(IdsNoSemaphoreHandle);
    const long free = semaphore.freeCount();
    if (free < 0)
        return reportAndAllow(IdsReleaseFailed);
    return free == InstanceSemaphore::MaximumCount;
}

void showMarkUnmarkRefused() {
    messageBoxById(IdsMarkUnmarkSoleInstance, IdsCheckSingleInstance, MbIconStop);
}

} // namespace quorvel
