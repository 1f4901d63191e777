#pragma once

namespace quorvel {

class CountingSemaphore;

// Whether this is the only running instance. Every instance holds one count of three, so the
// count before giving ours back is 2 exactly when no other instance runs. A missing semaphore
// (null or without a handle) or a failed release or take-back is reported and answers true, so
// the guarded command goes ahead.
bool IsSingleInstance(CountingSemaphore* semaphore);

// Tells the user that marking and unmarking need a sole instance (stop icon).
void showMarkUnmarkRefused();

} // namespace quorvel
