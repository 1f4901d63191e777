#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace quorvel::cli {

// Refuses an empty value at parse time: "--NAME needs WHAT".
inline CLI::Validator NonEmptyValue(const std::string& what) {
    return CLI::Validator(
        [what](const std::string& value) {
            return value.empty() ? "needs " + what : std::string();
        },
        "");
}

} // namespace quorvel::cli
