#pragma once

#include <array>
#include <cstddef>

namespace quorvel {

// The icon a side's message is shown with.
enum class SideIcon { Exclamation, Stop };

struct SideMessage {
    int id = 0; // a string-table message id
    SideIcon icon = SideIcon::Exclamation;

    bool operator==(const SideMessage&) const = default;
};

// The messages one navigation step of a calendar side asks to show, in order. The month list
// can ask three times in one step (a refused month, a refused day, the day moved to the 14th);
// the dialog's message scope shows each distinct one once.
class SideMessages {
public:
    static constexpr std::size_t Capacity = 3;

    void add(int id, SideIcon icon) {
        if (m_count < Capacity)
            m_items[m_count++] = {id, icon};
    }

    bool empty() const { return m_count == 0; }
    std::size_t size() const { return m_count; }
    const SideMessage* begin() const { return m_items.data(); }
    const SideMessage* end() const { return m_items.data() + m_count; }

private:
    std::array<SideMessage, Capacity> m_items{};
    std::size_t m_count = 0;
};

} // namespace quorvel
