#pragma once

#include <string>

namespace quorvel {

// What a process holds while it changes the holiday table from the command line: an exclusive
// open-file-description lock on "<semaphore name>.change" beside the instance slots of the table.
// The count check gives its count back for an instant, so two starting changers can both pass it;
// only one can hold the claim, from before its check to the end of its write, and the kernel drops
// the claim when the holder dies, however it dies.
class ChangeClaim {
public:
    enum class Outcome {
        Held,          // this object holds the claim
        HeldElsewhere, // another holds it: someone else is changing the table
        NoHandle,      // the runtime folder or the claim file cannot be used
    };

    explicit ChangeClaim(std::string name) : m_name(std::move(name)) {}
    ~ChangeClaim() { release(); }
    ChangeClaim(const ChangeClaim&) = delete;
    ChangeClaim& operator=(const ChangeClaim&) = delete;

    // Never waits.
    Outcome take();
    void release();
    bool held() const { return m_fd >= 0; }

    // Whether a claim is held now by anyone; asks without taking it and creates nothing.
    static bool heldByAnyone(const std::string& name);

private:
    std::string m_name;
    int m_fd = -1;
};

} // namespace quorvel
