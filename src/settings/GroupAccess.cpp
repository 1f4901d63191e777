#include "settings/GroupAccess.h"

#include "platform/MessageBox.h"
#include "res/StringTable.h"

namespace quorvel {
namespace {

// The group's own message, after the store's reason when there is one, so the user learns
// which file failed and why.
void showWriteFailure(RegCtl& reg, int messageId) {
    const std::string reason = reg.lastFailure();
    showMessage(reason.empty() ? stringById(messageId) : reason + "\n" + stringById(messageId),
                stringById(IdsRegistryError), MbOk);
}

} // namespace

GroupReader::GroupReader(RegCtl& reg, const SettingsGroup& group)
    : m_reg(reg), m_open(reg.OpenKey(HKEY_CURRENT_USER, group.key, KEY_READ) == ERROR_SUCCESS) {}

GroupReader::~GroupReader() {
    if (m_open)
        m_reg.CloseKey();
}

std::int32_t GroupReader::number(const char* name, std::int32_t defaultValue) {
    DWORD value = static_cast<DWORD>(defaultValue);
    if (m_open)
        m_reg.QueryDwordValue(name, &value, static_cast<DWORD>(defaultValue));
    return static_cast<std::int32_t>(value);
}

bool GroupReader::flag(const char* name, bool defaultValue) {
    return number(name, defaultValue ? 1 : 0) != 0;
}

std::optional<std::string> GroupReader::text(const char* name, std::uint32_t bufferSize) {
    if (!m_open)
        return std::nullopt;
    std::string buffer(bufferSize, '\0');
    if (m_reg.QueryStringValue(name, buffer.data(), "", bufferSize) != ERROR_SUCCESS)
        return std::nullopt;
    return buffer.substr(0, buffer.find('\0'));
}

GroupWriter::GroupWriter(RegCtl& reg, const SettingsGroup& group)
    : m_reg(reg), m_group(group), m_open(reg.CreateKey(HKEY_CURRENT_USER, group.key, KEY_ALL_ACCESS,
                                                       nullptr) == ERROR_SUCCESS) {
    if (!m_open)
        showWriteFailure(reg, group.failureMessageId);
}

GroupWriter::~GroupWriter() {
    finish();
}

void GroupWriter::note(LONG status) {
    // Only the first failure is told; the user needs one message per group, not per value.
    if (status != ERROR_SUCCESS && !m_failed) {
        m_failed = true;
        showWriteFailure(m_reg, m_group.failureMessageId);
    }
}

void GroupWriter::number(const char* name, std::int32_t value) {
    if (m_open)
        note(m_reg.SetDwordValue(name, static_cast<DWORD>(value)));
}

void GroupWriter::text(const char* name, const char* text, std::uint32_t byteCount) {
    if (m_open)
        note(m_reg.SetStringValue(name, text, byteCount));
}

void GroupWriter::word(const char* name, std::string_view word) {
    const std::string terminated(word);
    text(name, terminated.c_str(), static_cast<std::uint32_t>(terminated.size() + 1));
}

bool GroupWriter::finish() {
    if (m_open && !m_finished) {
        m_finished = true;
        m_reg.CloseKey();
    }
    return m_open && !m_failed;
}

} // namespace quorvel
