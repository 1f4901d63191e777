#pragma once

namespace quorvel {

class ChangeClaim;
class CountingSemaphore;
class InstanceSemaphore;

// Whether this is the only running instance. Every instance holds one count of three, so the
// count before giving ours back is 2 exactly when no other instance runs. A missing semaphore
// (null or without a handle) or a failed release or take-back is reported and answers true, so
// the guarded command goes ahead. A change claim held by another process (a command-line
// change in progress) answers false too.
bool IsSingleInstance(CountingSemaphore* semaphore);

// For a change made outside a window (the command line), which holds no instance count, so
// that it never stands in the way of the three windows: alone when `claim` could be taken and
// no instance holds a count. The caller keeps `claim` until its change is written, so no other
// changer passes this check meanwhile. Failures of the semaphore are reported and allow, as
// for IsSingleInstance.
bool IsSoleChanger(InstanceSemaphore& semaphore, ChangeClaim& claim);

// Tells the user that marking and unmarking need a sole instance (stop icon).
void showMarkUnmarkRefused();

} // namespace quorvel
