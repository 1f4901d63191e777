#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorvel::cli {

// The words after the subcommand. Options are taken out one by one (`--name value` or
// `--name=value`); whatever is left at the end is a usage error.
class Args {
public:
    explicit Args(std::vector<std::string> words) : m_words(std::move(words)) {}

    // The value of the last `--name`; a missing value is a usage error.
    std::optional<std::string> value(const std::string& name);
    // Every value of a repeatable option, in order.
    std::vector<std::string> values(const std::string& name);
    // True when the switch `--name` was given (taken out of the words).
    bool flag(const std::string& name);
    // The next word that is not an option (a positional argument), taken out.
    std::optional<std::string> positional();
    // Every word not taken yet, in order; none are left.
    std::vector<std::string> takeAll() { return std::exchange(m_words, {}); }

    // Empty when every word was taken and nothing was malformed; else the usage error.
    std::string error() const;

private:
    std::vector<std::string> m_words;
    std::string m_error;
};

} // namespace quorvel::cli
