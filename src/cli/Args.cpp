#include "cli/Args.h"

namespace quorvel::cli {

// One pass that keeps the words not taken, so many repeated options stay linear.
std::vector<std::string> Args::values(const std::string& name) {
    std::vector<std::string> found;
    std::vector<std::string> rest;
    rest.reserve(m_words.size());
    const std::string prefix = name + "=";
    for (std::size_t i = 0; i < m_words.size(); ++i) {
        if (m_words[i] == name) {
            if (i + 1 >= m_words.size()) {
                m_error = name + " needs a value";
                continue;
            }
            found.push_back(std::move(m_words[++i]));
        } else if (m_words[i].rfind(prefix, 0) == 0) {
            found.push_back(m_words[i].substr(prefix.size()));
        } else {
            rest.push_back(std::move(m_words[i]));
        }
    }
    m_words = std::move(rest);
    return found;
}

std::optional<std::string> Args::value(const std::string& name) {
    auto found = values(name);
    if (found.empty())
        return std::nullopt;
    return found.back();
}

bool Args::flag(const std::string& name) {
    bool seen = false;
    for (std::size_t i = 0; i < m_words.size();) {
        if (m_words[i] == name) {
            seen = true;
            m_words.erase(m_words.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    return seen;
}

std::optional<std::string> Args::positional() {
    for (std::size_t i = 0; i < m_words.size(); ++i) {
        if (m_words[i].rfind("--", 0) != 0) {
            std::string word = m_words[i];
            m_words.erase(m_words.begin() + static_cast<std::ptrdiff_t>(i));
            return word;
        }
    }
    return std::nullopt;
}

std::string Args::error() const {
    if (!m_error.empty())
        return m_error;
    if (!m_words.empty())
        return "unexpected argument '" + m_words.front() + "'";
    return {};
}

} // namespace quorvel::cli
