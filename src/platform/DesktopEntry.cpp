#include "platform/DesktopEntry.h"

#include <cstdint>

namespace quorvel::desktop_entry {
namespace {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0Fu;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07u;
        } else {
            return false;
        }
        if (i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0u) != 0x80u)
                return false;
            code = (code << 6) | (next & 0x3Fu);
        }
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        if (overlong || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return false;
        i += length;
    }
    return true;
}

} // namespace

std::optional<std::string> stringValue(std::string_view text) {
    if (!isUtf8(text))
        return std::nullopt;
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                return std::nullopt;
            out += c;
        }
    }
    return out;
}

std::optional<std::string> execArgument(std::string_view argument) {
    std::string quoted = "\"";
    for (const char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        if (c == '%')
            quoted += '%'; // a literal percent sign, not a field code
        quoted += c;
    }
    quoted += '"';
    return stringValue(quoted);
}

std::optional<std::string> launcherText(const Launcher& launcher) {
    const auto name = stringValue(launcher.name);
    const auto comment = stringValue(launcher.comment);
    const std::string program = launcher.program.string();
    const auto exec = program.empty() ? std::nullopt : execArgument(program);
    const auto tryExec = program.empty() ? std::nullopt : stringValue(program);
    const auto workingDir = launcher.workingDir.empty() ? std::optional<std::string>()
                                                        : stringValue(launcher.workingDir.string());
    const auto icon =
        launcher.icon.empty() ? std::optional<std::string>() : stringValue(launcher.icon);
    if (!name || !comment || !exec || !tryExec || (!launcher.workingDir.empty() && !workingDir) ||
        (!launcher.icon.empty() && !icon))
        return std::nullopt;

    std::string text = "[Desktop Entry]\n"
                       "Type=Application\n"
                       "Version=1.0\n";
    text += "Name=" + *name + "\n";
    text += "Comment=" + *comment + "\n";
    // A session skips an entry whose program was removed, instead of failing to start it.
    text += "TryExec=" + *tryExec + "\n";
    text += "Exec=" + *exec + "\n";
    if (workingDir)
        text += "Path=" + *workingDir + "\n";
    if (icon)
        text += "Icon=" + *icon + "\n";
    text += "Terminal=false\n";
    return text;
}

} // namespace quorvel::desktop_entry
