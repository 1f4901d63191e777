#pragma once

#include "CountingSink.h"
#include "cli/Commands.h"

#include <benchmark/benchmark.h>
#include <sstream>
#include <string>
#include <vector>

namespace quorvel {

// One whole command run in this process on `input`, its answers counted and thrown away. Made
// before the clock starts, so a run times the command alone.
class CommandRun {
public:
    CommandRun(std::vector<std::string> words, const std::string& input)
        : m_words(std::move(words)), m_in(input) {
        for (std::string& word : m_words)
            m_argv.push_back(word.data());
    }
    // The command's exit status.
    int run() {
        const int status =
            cli::runCli(static_cast<int>(m_argv.size()), m_argv.data(), {m_in, m_out, m_err});
        benchmark::DoNotOptimize(m_sink.written);
        return status;
    }

private:
    std::vector<std::string> m_words;
    std::vector<char*> m_argv;
    std::istringstream m_in;
    CountingSink m_sink;
    std::ostream m_out{&m_sink};
    std::ostringstream m_err;
};

} // namespace quorvel
