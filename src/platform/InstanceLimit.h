#pragma once

namespace quorvel {

class CountingSemaphore;

// What start-up found on the instance semaphore.
enum class InstanceLimit {
    Acquired,     // this process now holds one count
    LimitReached, // three instances hold the three counts: start-up is refused
    NoHandle,     // the semaphore could not be created: no limit for this process
};

// Takes this instance's count without waiting.
InstanceLimit takeInstanceCount(CountingSemaphore& semaphore);

inline constexpr const char* MaxInstancesText =
    "Only 3 instances of Quorvel allowed to run simultaneously";
inline constexpr const char* MaxInstancesCaption = "Max Instances Exceeded";
// The exit status of a refused start-up (instance limit, or no database engine).
inline constexpr int StartRefusedExitStatus = 18;

// The refusal for LimitReached, stop icon. The caller then exits with StartRefusedExitStatus.
void showMaxInstancesExceeded();

} // namespace quorvel
