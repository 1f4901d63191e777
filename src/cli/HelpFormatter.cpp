#include "cli/HelpFormatter.h"

#include "cli/Command.h"

#include <memory>

namespace quorvel::cli {
namespace {

constexpr std::size_t HelpWidth = 100;

// "  quorvel holidays preset NAME [OPTIONS]": the words, the positionals, the options.
std::string defaultUsage(const CLI::App& app) {
    std::string usage = "  quorvel " + commandPath(app);
    for (const CLI::Option* positional :
         app.get_options([](const CLI::Option* option) { return option->get_positional(); }))
        usage += " " + positional->get_name();
    return usage + " [OPTIONS]\n";
}

// `text` in lines of at most `width` characters, each after the first indented by `indent`.
std::string wrapped(const std::string& text, std::size_t indent, std::size_t width) {
    std::string out;
    std::size_t column = indent;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::size_t length = end - at;
        if (column > indent && column + 1 + length > width) {
            out += "\n" + std::string(indent, ' ');
            column = indent;
        } else if (column > indent) {
            out += ' ';
            ++column;
        }
        out.append(text, at, length);
        column += length;
        at = end + 1;
    }
    return out;
}

} // namespace

HelpFormatter::HelpFormatter() {
    column_width(28);
    label("Positionals", "Arguments");
}

std::string HelpFormatter::make_help(const CLI::App* app, std::string, CLI::AppFormatMode) const {
    std::string out = "Usage:\n";
    if (const auto it = m_usages.find(app); it != m_usages.end())
        out += it->second;
    else
        out += defaultUsage(*app);
    out += make_positionals(app);
    out += make_groups(app, CLI::AppFormatMode::Normal);
    const auto commands =
        app->get_subcommands([](const CLI::App* sub) { return !sub->get_name().empty(); });
    if (!commands.empty()) {
        out += "\nCommands:\n";
        for (const CLI::App* command : commands)
            out += make_subcommand(command);
    }
    if (const std::string footer = make_footer(app); !footer.empty())
        out += "\n" + footer;
    return out;
}

std::string HelpFormatter::make_option(const CLI::Option* option, bool positional) const {
    std::string name = "  " + make_option_name(option, positional) + make_option_opts(option);
    const std::size_t width = get_column_width();
    name += name.size() < width ? std::string(width - name.size(), ' ')
                                : "\n" + std::string(width, ' ');
    return name + wrapped(make_option_desc(option), width, HelpWidth) + "\n";
}

void setUsage(CLI::App& app, std::string text) {
    if (const auto formatter = std::dynamic_pointer_cast<HelpFormatter>(app.get_formatter()))
        formatter->setUsage(app, std::move(text));
}

} // namespace quorvel::cli
