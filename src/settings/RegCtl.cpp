#include "settings/RegCtl.h"

#include "settings/SettingsStore.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace quorvel {
namespace {

void copyDefaultText(char* buffer, const char* defaultText, DWORD bufferSize) {
    if (!buffer || bufferSize == 0)
        return;
    // Zero-filled first, so a default cut to the buffer stays terminated.
    std::fill_n(buffer, bufferSize, '\0');
    if (defaultText)
        std::copy_n(defaultText, std::min<std::size_t>(std::strlen(defaultText), bufferSize - 1),
                    buffer);
}

} // namespace

RegCtl::RegCtl() = default;

RegCtl::RegCtl(std::filesystem::path storeFile) : m_storeFile(std::move(storeFile)) {}

RegCtl::~RegCtl() = default;

SettingsStore& RegCtl::store() {
    if (!m_store)
        m_store = std::make_unique<SettingsStore>(storeFile());
    return *m_store;
}

std::filesystem::path RegCtl::storeFile() const {
    if (m_store)
        return m_store->file();
    return m_storeFile ? *m_storeFile : SettingsStore::defaultFile();
}

std::string RegCtl::lastFailure() const {
    return m_store ? m_store->lastFailure() : std::string();
}

LONG RegCtl::OpenKey(HKEY root, std::string_view subKey, REGSAM access) {
    m_key.reset();
    if (root != HKEY_CURRENT_USER)
        return ERROR_INVALID_HANDLE;
    SettingsStore::KeyId id = 0;
    const LONG status = store().findKey(subKey, id);
    if (status == ERROR_SUCCESS)
        m_key = OpenKeyState{id, access};
    return status;
}

LONG RegCtl::CreateKey(HKEY root, std::string_view subKey, REGSAM access, DWORD* disposition) {
    m_key.reset();
    if (root != HKEY_CURRENT_USER)
        return ERROR_INVALID_HANDLE;
    SettingsStore::KeyId id = 0;
    DWORD outcome = 0;
    const LONG status = store().createKey(subKey, id, outcome);
    if (status != ERROR_SUCCESS)
        return status;
    m_key = OpenKeyState{id, access};
    if (disposition)
        *disposition = outcome;
    return ERROR_SUCCESS;
}

LONG RegCtl::CloseKey() {
    if (!m_key)
        return ERROR_INVALID_HANDLE;
    m_key.reset();
    return ERROR_SUCCESS;
}

LONG RegCtl::SetStringValue(std::string_view name, const char* text, DWORD byteCount) {
    if (!m_key)
        return m_lastStatus;
    m_valueType = REG_SZ;
    if ((m_key->access & KEY_SET_VALUE) == 0)
        return ERROR_ACCESS_DENIED;
    if (!text && byteCount > 0)
        return ERROR_INVALID_PARAMETER;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text);
    return store().writeValue(m_key->id, name, REG_SZ, {bytes, byteCount});
}

LONG RegCtl::SetDwordValue(std::string_view name, DWORD value) {
    if (!m_key)
        return m_lastStatus;
    m_valueType = REG_DWORD;
    if ((m_key->access & KEY_SET_VALUE) == 0)
        return ERROR_ACCESS_DENIED;
    return store().writeValue(m_key->id, name, REG_DWORD, dwordBytes(value));
}

LONG RegCtl::readHeldValue(std::string_view name, DWORD type, DWORD bufferSize,
                           std::vector<std::uint8_t>& data) {
    m_valueType = type;
    SettingsStore::Value value;
    const LONG status = (m_key->access & KEY_QUERY_VALUE) == 0
                            ? ERROR_ACCESS_DENIED
                            : store().readValue(m_key->id, name, value);
    data = std::move(value.data);
    return status == ERROR_SUCCESS && data.size() > bufferSize ? ERROR_MORE_DATA : status;
}

LONG RegCtl::QueryStringValue(std::string_view name, char* buffer, const char* defaultText,
                              DWORD bufferSize) {
    if (!m_key)
        return m_lastStatus;
    std::vector<std::uint8_t> data;
    LONG status = readHeldValue(name, REG_SZ, bufferSize, data);
    if (status == ERROR_SUCCESS && !buffer && bufferSize > 0)
        status = ERROR_INVALID_PARAMETER;
    if (status == ERROR_SUCCESS) {
        if (bufferSize > 0) {
            std::memset(buffer, 0, bufferSize);
            std::copy(data.begin(), data.end(), buffer);
        }
    } else {
        copyDefaultText(buffer, defaultText, bufferSize);
    }
    m_lastStatus = status;
    return status;
}

LONG RegCtl::QueryDwordValue(std::string_view name, DWORD* out, DWORD defaultValue) {
    if (!m_key)
        return m_lastStatus;
    std::vector<std::uint8_t> data;
    const LONG status = readHeldValue(name, REG_DWORD, DwordDataSize, data);
    if (out)
        *out = status == ERROR_SUCCESS ? dwordOf(data) : defaultValue;
    m_lastStatus = status;
    return status;
}

} // namespace quorvel
