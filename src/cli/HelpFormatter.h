#pragma once

#include <CLI/CLI.hpp>
#include <map>
#include <string>

namespace quorvel::cli {

// The help of one command: its usage text as written beside the command (synopsis and what it
// does), then the options CLI11 knows of, its own commands, and its footer.
class HelpFormatter : public CLI::Formatter {
public:
    HelpFormatter();
    void setUsage(const CLI::App& app, std::string text) { m_usages[&app] = std::move(text); }

    std::string make_help(const CLI::App* app, std::string name,
                          CLI::AppFormatMode mode) const override;
    // The option and its description, wrapped to the help's width.
    std::string make_option(const CLI::Option* option, bool positional) const override;

private:
    std::map<const CLI::App*, std::string> m_usages;
};

// Gives `app` its usage text (lines indented two spaces, starting "quorvel ...").
void setUsage(CLI::App& app, std::string text);

} // namespace quorvel::cli
