#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace quorvel::cli {

// The answer lines of a --batch --json: one compact JSON object a line, written by
// RapidJSON's streaming writer into a buffer reused from line to line (a batch answers
// millions). Each call returns its line, line break included, valid until the next call.
class JsonLines {
public:
    JsonLines();
    ~JsonLines();
    JsonLines(const JsonLines&) = delete;
    JsonLines& operator=(const JsonLines&) = delete;

    // {"from":…,"to":…,"countable":…,"actual":…}
    std::string_view count(std::string_view from, std::string_view to, std::int64_t countable,
                           std::string_view actual);
    // {"start":…,"amount":"+5","unit":…,"answer":…}
    std::string_view calc(std::string_view start, std::string_view amount, std::string_view unit,
                          std::string_view answer);
    std::string_view error(std::string_view message); // {"error":…}
    std::string_view blank();                         // {} for a blank input line

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace quorvel::cli
