#pragma once

#include "settings/RegCtl.h"
#include "settings/SettingsKeys.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// The two shapes every group's reader and writer take.
//
// Reading: the caller has put every default in place; only when the key opens are values
// queried, each with the same default, and the key is closed again.
// Writing: the key is created (or opened); when that fails the group's message is shown and
// nothing is written. A value that then fails to write shows the same message once.
class GroupReader {
public:
    GroupReader(RegCtl& reg, const SettingsGroup& group);
    ~GroupReader();
    GroupReader(const GroupReader&) = delete;
    GroupReader& operator=(const GroupReader&) = delete;

    bool isOpen() const { return m_open; }
    std::int32_t number(const char* name, std::int32_t defaultValue);
    // Any non-zero number is on.
    bool flag(const char* name, bool defaultValue);
    // The stored text up to its terminator; nothing when the key or value is missing or the
    // data is larger than `bufferSize` bytes.
    std::optional<std::string> text(const char* name, std::uint32_t bufferSize);

private:
    RegCtl& m_reg;
    bool m_open;
};

class GroupWriter {
public:
    GroupWriter(RegCtl& reg, const SettingsGroup& group);
    ~GroupWriter();
    GroupWriter(const GroupWriter&) = delete;
    GroupWriter& operator=(const GroupWriter&) = delete;

    // False when the key could not be created: the message has been shown.
    bool isOpen() const { return m_open; }
    void number(const char* name, std::int32_t value);
    void flag(const char* name, bool on) { number(name, on ? 1 : 0); }
    void text(const char* name, const char* text, std::uint32_t byteCount);
    // `word` and its terminator.
    void word(const char* name, std::string_view word);
    // Closes the key; true when the key was created and every value was written.
    bool finish();

private:
    void note(LONG status);

    RegCtl& m_reg;
    const SettingsGroup& m_group;
    bool m_open;
    bool m_failed = false;
    bool m_finished = false;
};

} // namespace quorvel
