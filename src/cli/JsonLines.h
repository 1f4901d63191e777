#pragma once

#include "date/CivilDate.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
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

    // Room writeCount may use: the keys, two dates, five numbers and an Actual text.
    static constexpr std::size_t CountRoom = 384;
    // {"from":…,"to":…,"countable":…,"actual":{"years":…,"months":…,"weeks":…,"days":…,
    // "text":…}} and a line break at `out`, returning the end; `from` and `to` are the ten
    // characters of ISO dates. Dates and the Actual text hold nothing to escape, so the pieces
    // go straight into the batch's buffer, the numbers as the text shows them.
    static char* writeCount(char* out, const char* from, const char* to, std::int64_t countable,
                            const CivilDate& a, const CivilDate& b, int actualIndex);
    // Room writeCalc may use, besides the amount's and the convention's own length.
    static constexpr std::size_t CalcRoom = 128;
    // With a roll to a working day: the engine's date (ten characters of an ISO date) and the
    // convention.
    struct Roll {
        const char* before;
        std::string_view convention;
    };
    // {"start":…,"amount":"+5","unit":…,"answer":…}, with a roll
    // {"start":…,"amount":…,"unit":…,"before_roll":…,"roll":…,"answer":…}, and a line break at
    // `out`, returning the end. The dates are ten characters of ISO dates; the amount (a sign
    // and digits), the unit and the convention are words of ours: nothing needs escaping.
    static char* writeCalc(char* out, const char* start, std::string_view amount,
                           std::string_view unit, const char* answer,
                           std::optional<Roll> roll = std::nullopt);
    // {"error":…,"input":…}: the line answered, without its line break, so a reader can tell
    // which query failed; a line too long to keep has no "input".
    std::string_view error(std::string_view message, std::optional<std::string_view> input);
    std::string_view blank(); // {} for a blank input line

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace quorvel::cli
