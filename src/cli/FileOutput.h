#pragma once

#include <array>
#include <streambuf>

namespace quorvel::cli {

// A buffered stream buffer over a file descriptor (standard output) that remembers why a
// write failed, so the program can say so at its end as other tools do. After a failure it
// takes no more output.
class FileOutput : public std::streambuf {
public:
    explicit FileOutput(int fd) : m_fd(fd) {
        setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    }
    ~FileOutput() override { drain(); }
    FileOutput(const FileOutput&) = delete;
    FileOutput& operator=(const FileOutput&) = delete;

    // Writes out what is buffered; the errno of the first failed write, or 0.
    int finish();
    int error() const { return m_error; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override { return drain() ? 0 : -1; }

private:
    bool drain();
    bool writeOut(const char* text, std::size_t count);

    int m_fd;
    int m_error = 0;
    std::array<char, std::size_t{64} * 1024> m_buffer;
};

} // namespace quorvel::cli
