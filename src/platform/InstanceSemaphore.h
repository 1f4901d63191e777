#pragma once

#include "platform/CountingSemaphore.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace quorvel {

// The semaphore "QuorvelV2.5" with three counts, each running instance holding one. A count is a
// slot file in the user's runtime folder held under an exclusive open-file-description lock, so
// the kernel gives the count back when a holder dies, however it dies.
//
// The folder is $QUORVEL_RUNTIME_DIR when set (tests use it), else $XDG_RUNTIME_DIR/Quorvel, else
// /tmp/quorvel-<uid>. It must be a real directory owned by the user and writable by no one else;
// otherwise the semaphore has no handle and no limit applies.
//
// The slots belong to one holiday table: each table (by its real path) has a semaphore of its
// own, so a window on one table does not stand in the way of changes to another.
//
// Used on one thread. Destruction gives back every count still held.
class InstanceSemaphore : public CountingSemaphore {
public:
    static constexpr const char* Name = "QuorvelV2.5";
    static constexpr int MaximumCount = 3;

    // The semaphore's name for the holiday table in `tableDir`: Name and a hash of the table's
    // real path, so that every spelling of the same folder names the same semaphore.
    static std::string nameFor(const std::filesystem::path& tableDir);

    // Creates the slot files of `name` or opens those another instance created; all counts
    // start free.
    explicit InstanceSemaphore(std::string name = Name);
    ~InstanceSemaphore() override;
    InstanceSemaphore(const InstanceSemaphore&) = delete;
    InstanceSemaphore& operator=(const InstanceSemaphore&) = delete;

    bool isValid() const override { return m_valid; }
    bool tryAcquire() override;
    // Gives back the count taken last. Fails when this object holds none: it cannot raise the
    // count on behalf of another process.
    bool release(long* previousCount) override;
    // Never blocks. Win32 would wait here until some instance exits, freezing the window; the
    // count can only be gone if a new instance took it in the instant since the release, and
    // that instance then holds it rightly, so this fails and the caller reports it instead.
    bool acquire() override;

    // Counts this object holds, 0 to MaximumCount.
    int heldCount() const { return static_cast<int>(m_held.size()); }
    // Counts no process holds; -1 when the free slots could not be told.
    long freeCount() const;
    const std::string& name() const override { return m_name; }

private:
    bool holds(int slot) const;

    std::string m_name;
    std::array<int, MaximumCount> m_slotFds;
    std::vector<int> m_held; // slot numbers, in the order taken
    bool m_valid = false;
};

} // namespace quorvel
