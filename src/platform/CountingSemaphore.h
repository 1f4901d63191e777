#pragma once

#include <string>

namespace quorvel {

// The operations the program makes on its instance semaphore, shaped after the Win32 calls
// (wait with time-out 0, ReleaseSemaphore, wait to take a count back). The count is the number
// of free counts, as every process sees it.
class CountingSemaphore {
public:
    virtual ~CountingSemaphore() = default;

    // False when creating or opening the semaphore failed: there is no handle.
    virtual bool isValid() const = 0;
    // Takes one count without waiting; false when none is free.
    virtual bool tryAcquire() = 0;
    // Gives one held count back; `previousCount` (may be null) receives the count before it.
    // False, with `previousCount` untouched, when nothing could be given back.
    virtual bool release(long* previousCount) = 0;
    // Takes a count back right after a release.
    virtual bool acquire() = 0;
    // The semaphore's name; changes to its table are claimed under the same name.
    virtual const std::string& name() const = 0;
};

} // namespace quorvel
