#include "cli/SettingsCommand.h"

#include "cli/Commands.h"
#include "platform/XdgPaths.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace quorvel::cli {

const char* const SettingsUsage =
    "  quorvel settings list [KEY]          a key's values (type and data) and its subkeys\n"
    "  quorvel settings get KEY VALUE\n"
    "  quorvel settings set KEY VALUE (--dword N | --string TEXT)\n"
    "  quorvel settings delete KEY [VALUE]  a value, or the key with all below it\n"
    "               KEY lies below Software\\Quorvel\\Version 2.5, for example Count or\n"
    "               Options/WindowSels; [--config-dir DIR] moves the settings store (also for\n"
    "               calc and count)\n";

bool applyConfigDirOption(Args& args) {
    const auto dir = args.value("--config-dir");
    if (!dir)
        return true;
    if (dir->empty())
        return false;
    xdg::setConfigDirOverride(*dir);
    return true;
}

namespace {

struct Failure {
    int status;
};

class SettingsCli {
public:
    explicit SettingsCli(CommandIo io) : m_io(io), m_store(SettingsStore::defaultFile()) {}

    int list(const std::string& key);
    int get(const std::string& key, const std::string& value);
    int setDword(const std::string& key, const std::string& value, std::uint32_t number);
    int setString(const std::string& key, const std::string& value, const std::string& text);
    int remove(const std::string& key, const std::optional<std::string>& value);

private:
    // The full path of KEY below the product key; '/' and '\' both separate, empty names drop.
    static std::string fullPath(const std::string& key);
    std::optional<SettingsStore::KeyId> findKey(const std::string& path);
    int refuse(LONG status, const std::string& what);

    CommandIo m_io;
    SettingsStore m_store;
};

std::string SettingsCli::fullPath(const std::string& key) {
    std::string path = ProductKey;
    std::string name;
    for (std::size_t i = 0; i <= key.size(); ++i) {
        if (i == key.size() || key[i] == '/' || key[i] == '\\') {
            if (!name.empty())
                path += "\\" + name;
            name.clear();
        } else {
            name += key[i];
        }
    }
    return path;
}

int SettingsCli::refuse(LONG status, const std::string& what) {
    m_io.err << "quorvel settings: ";
    switch (status) {
    case ERROR_FILE_NOT_FOUND:
        m_io.err << what << " not found";
        break;
    case ERROR_BADDB:
        m_io.err << "the settings store " << m_store.file().string()
                 << " is damaged or not a settings store; it was left as it is";
        break;
    case ERROR_ACCESS_DENIED:
    case ERROR_CANTOPEN:
        m_io.err << "the settings store " << m_store.file().string() << " cannot be written (error "
                 << status << ")";
        break;
    case ERROR_BUSY:
        m_io.err << "the settings store " << m_store.file().string()
                 << " is held by another instance; try again";
        break;
    default:
        m_io.err << "the settings store " << m_store.file().string() << " failed (error " << status
                 << ")";
        break;
    }
    m_io.err << "\n";
    return ExitRefused;
}

std::optional<SettingsStore::KeyId> SettingsCli::findKey(const std::string& path) {
    SettingsStore::KeyId id = 0;
    if (const LONG status = m_store.findKey(path, id); status != ERROR_SUCCESS) {
        refuse(status, "key " + path);
        return std::nullopt;
    }
    return id;
}

std::string typeName(DWORD type) {
    switch (type) {
    case REG_NONE:
        return "REG_NONE";
    case REG_SZ:
        return "REG_SZ";
    case REG_BINARY:
        return "REG_BINARY";
    case REG_DWORD:
        return "REG_DWORD";
    default:
        return "type " + std::to_string(type);
    }
}

// REG_SZ as its text up to the terminator, a 4-byte REG_DWORD as an unsigned decimal number,
// anything else as hex bytes.
std::string dataText(const SettingsStore::Value& value) {
    if (value.type == REG_SZ) {
        std::string text(value.data.begin(), value.data.end());
        return text.substr(0, text.find('\0'));
    }
    if (value.type == REG_DWORD && value.data.size() == 4) {
        std::uint32_t number = 0;
        for (std::size_t i = 0; i < 4; ++i)
            number |= static_cast<std::uint32_t>(value.data[i]) << (8 * i);
        return std::to_string(number);
    }
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex = "hex:";
    for (std::size_t i = 0; i < value.data.size(); ++i) {
        if (i > 0)
            hex += ',';
        hex += Digits[value.data[i] >> 4];
        hex += Digits[value.data[i] & 0x0F];
    }
    return hex;
}

int SettingsCli::list(const std::string& key) {
    const std::string path = fullPath(key);
    const auto id = findKey(path);
    if (!id)
        return ExitRefused;
    std::vector<SettingsStore::Value> values;
    std::vector<std::string> subkeys;
    std::string storedPath;
    if (const LONG status = m_store.keyPath(*id, storedPath); status != ERROR_SUCCESS)
        return refuse(status, "key " + path);
    if (const LONG status = m_store.values(*id, values); status != ERROR_SUCCESS)
        return refuse(status, "key " + path);
    if (const LONG status = m_store.subkeyNames(*id, subkeys); status != ERROR_SUCCESS)
        return refuse(status, "key " + path);

    m_io.out << "[" << storedPath << "]\n";
    for (const auto& value : values)
        m_io.out << value.name << "\t" << typeName(value.type) << "\t" << dataText(value) << "\n";
    for (const auto& subkey : subkeys)
        m_io.out << subkey << "\\\n";
    return ExitOk;
}

int SettingsCli::get(const std::string& key, const std::string& name) {
    const std::string path = fullPath(key);
    const auto id = findKey(path);
    if (!id)
        return ExitRefused;
    SettingsStore::Value value;
    if (const LONG status = m_store.readValue(*id, name, value); status != ERROR_SUCCESS)
        return refuse(status, "value " + name + " in key " + path);
    m_io.out << dataText(value) << "\n";
    return ExitOk;
}

int SettingsCli::setDword(const std::string& key, const std::string& name, std::uint32_t number) {
    const std::string path = fullPath(key);
    SettingsStore::KeyId id = 0;
    DWORD disposition = 0;
    if (const LONG status = m_store.createKey(path, id, disposition); status != ERROR_SUCCESS)
        return refuse(status, "key " + path);
    const std::array<std::uint8_t, 4> bytes = {
        static_cast<std::uint8_t>(number), static_cast<std::uint8_t>(number >> 8),
        static_cast<std::uint8_t>(number >> 16), static_cast<std::uint8_t>(number >> 24)};
    if (const LONG status = m_store.writeValue(id, name, REG_DWORD, bytes); status != ERROR_SUCCESS)
        return refuse(status, "key " + path);
    return ExitOk;
}

int SettingsCli::setString(const std::string& key, const std::string& name,
                           const std::string& text) {
    const std::string path = fullPath(key);
    SettingsStore::KeyId id = 0;
    DWORD disposition = 0;
    if (const LONG status = m_store.createKey(path, id, disposition); status != ERROR_SUCCESS)
        return refuse(status, "key " + path);
    // Stored as the program stores text: its bytes and the terminator.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.c_str());
    if (const LONG status = m_store.writeValue(id, name, REG_SZ, {bytes, text.size() + 1});
        status != ERROR_SUCCESS)
        return refuse(status, "key " + path);
    return ExitOk;
}

int SettingsCli::remove(const std::string& key, const std::optional<std::string>& name) {
    const std::string path = fullPath(key);
    const auto id = findKey(path);
    if (!id)
        return ExitRefused;
    if (name) {
        if (const LONG status = m_store.deleteValue(*id, *name); status != ERROR_SUCCESS)
            return refuse(status, "value " + *name + " in key " + path);
        return ExitOk;
    }
    if (const LONG status = m_store.deleteKey(*id); status != ERROR_SUCCESS)
        return refuse(status, "key " + path);
    return ExitOk;
}

// A 32-bit number: decimal or 0x hex; negative numbers are stored as their two's complement.
std::optional<std::uint32_t> parseDword(const std::string& text) {
    std::string_view digits = text;
    const bool negative = !digits.empty() && digits.front() == '-';
    if (negative)
        digits.remove_prefix(1);
    int base = 10;
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        digits.remove_prefix(2);
        base = 16;
    }
    std::uint64_t magnitude = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, base);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    if (negative ? magnitude > 0x80000000u : magnitude > 0xFFFFFFFFu)
        return std::nullopt;
    const auto low = static_cast<std::uint32_t>(magnitude);
    return negative ? static_cast<std::uint32_t>(0u - low) : low;
}

int usageError(CommandIo io, const std::string& problem) {
    io.err << "quorvel settings: " << problem << "\n\nUsage:\n" << SettingsUsage;
    return ExitUsage;
}

} // namespace

int runSettings(Args& args, CommandIo io) {
    if (!applyConfigDirOption(args))
        return usageError(io, "--config-dir needs a folder");
    const auto dword = args.value("--dword");
    const auto text = args.value("--string");
    const auto action = args.positional();
    if (!action)
        return usageError(io, "missing action (list, get, set or delete)");
    const auto key = args.positional();
    const auto value = args.positional();
    if (const std::string problem = args.error(); !problem.empty())
        return usageError(io, problem);
    if (*action != "set" && (dword || text))
        return usageError(io, "--dword and --string belong to set");

    SettingsCli cli(io);
    if (*action == "list") {
        if (value)
            return usageError(io, "list takes at most one KEY");
        return cli.list(key.value_or(""));
    }
    if (*action == "get") {
        if (!key || !value)
            return usageError(io, "get needs KEY and VALUE");
        return cli.get(*key, *value);
    }
    if (*action == "set") {
        if (!key || !value)
            return usageError(io, "set needs KEY and VALUE");
        if (dword.has_value() == text.has_value())
            return usageError(io, "set needs exactly one of --dword N and --string TEXT");
        if (text)
            return cli.setString(*key, *value, *text);
        const auto number = parseDword(*dword);
        if (!number)
            return usageError(io, "--dword needs a number from -2147483648 to 4294967295");
        return cli.setDword(*key, *value, *number);
    }
    if (*action == "delete") {
        if (!key)
            return usageError(io, "delete needs KEY");
        return cli.remove(*key, value);
    }
    return usageError(io, "unknown action '" + *action + "'");
}

} // namespace quorvel::cli
