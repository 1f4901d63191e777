#pragma once

#include "date/IsoDate.h"
#include "date/TDate.h"

#include <cstdint>
#include <random>
#include <string>

namespace quorvel {

// A date drawn evenly from the supported range.
inline TDate randomDate(std::mt19937_64& random) {
    return TDate(static_cast<std::uint32_t>(std::uniform_int_distribution<std::int64_t>(
        EarliestDate.julian(), LatestDate.julian())(random)));
}

// A million "FROM TO" lines of dates drawn evenly from the supported range, the same for every
// benchmark (and drawn as busday_count_numpy.py draws its own).
inline const std::string& millionLines() {
    static const std::string input = [] {
        std::mt19937_64 random(2000);
        std::string text;
        text.reserve(22'000'000);
        for (int i = 0; i < 1'000'000; ++i) {
            text += isoDate(randomDate(random));
            text += ' ';
            text += isoDate(randomDate(random));
            text += '\n';
        }
        return text;
    }();
    return input;
}

} // namespace quorvel
