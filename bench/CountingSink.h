#pragma once

#include <streambuf>

namespace quorvel {

// Stands in for standard output: takes the bytes and only counts them, as a pipe would
// without a growing in-memory copy.
class CountingSink : public std::streambuf {
public:
    std::streamsize written = 0;

protected:
    std::streamsize xsputn(const char*, std::streamsize n) override {
        written += n;
        return n;
    }
    int_type overflow(int_type c) override {
        ++written;
        return c;
    }
};

} // namespace quorvel
