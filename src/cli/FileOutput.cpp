#include "cli/FileOutput.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace quorvel::cli {

int FileOutput::finish() {
    drain();
    return m_error;
}

bool FileOutput::writeOut(const char* text, std::size_t count) {
    while (count > 0 && m_error == 0) {
        const ssize_t written = ::write(m_fd, text, count);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            m_error = written < 0 ? errno : EIO;
            break;
        }
        text += written;
        count -= static_cast<std::size_t>(written);
    }
    return m_error == 0;
}

bool FileOutput::drain() {
    const auto pending = static_cast<std::size_t>(pptr() - pbase());
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    return pending == 0 ? m_error == 0 : writeOut(m_buffer.data(), pending);
}

FileOutput::int_type FileOutput::overflow(int_type c) {
    if (!drain())
        return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

std::streamsize FileOutput::xsputn(const char* text, std::streamsize count) {
    if (m_error != 0)
        return 0;
    const auto size = static_cast<std::size_t>(count);
    const auto room = static_cast<std::size_t>(epptr() - pptr());
    if (size <= room) {
        std::memcpy(pptr(), text, size);
        pbump(static_cast<int>(size));
        return count;
    }
    // A piece larger than the room goes out directly after what is buffered.
    if (!drain())
        return 0;
    if (size < m_buffer.size()) {
        std::memcpy(pptr(), text, size);
        pbump(static_cast<int>(size));
        return count;
    }
    return writeOut(text, size) ? count : 0;
}

} // namespace quorvel::cli
