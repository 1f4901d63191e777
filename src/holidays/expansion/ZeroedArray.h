#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <span>
#include <type_traits>

namespace quorvel {

// A fixed-size array of zeros from calloc: a large one comes straight from the system, whose
// pages are zero until written, so only the pages in use cost time and memory.
template <class T> class ZeroedArray {
    static_assert(std::is_trivial_v<T>);

public:
    ZeroedArray() = default;
    explicit ZeroedArray(std::size_t size)
        : m_data(static_cast<T*>(std::calloc(size, sizeof(T)))), m_size(size) {
        if (!m_data && size > 0)
            throw std::bad_alloc();
    }

    std::size_t size() const { return m_size; }
    T& operator[](std::size_t i) { return m_data.get()[i]; }
    const T& operator[](std::size_t i) const { return m_data.get()[i]; }
    operator std::span<const T>() const { return {m_data.get(), m_size}; }

private:
    struct Free {
        void operator()(T* data) const { std::free(data); }
    };
    std::unique_ptr<T, Free> m_data;
    std::size_t m_size = 0;
};

} // namespace quorvel
