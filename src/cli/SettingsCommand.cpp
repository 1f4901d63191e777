#include "cli/SettingsCommand.h"

#include "cli/HelpFormatter.h"
#include "cli/Messages.h"
#include "cli/OptionChecks.h"
#include "platform/XdgPaths.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsLayout.h"
#include "settings/SettingsStore.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>

namespace quorvel::cli {

namespace {

const std::string Usage =
    "  quorvel settings list [KEY]          a key's values (type and data) and its subkeys;\n"
    "               a value the program reads as its default, or in another form than it\n"
    "               writes, is marked\n"
    "  quorvel settings get KEY VALUE\n"
    "  quorvel settings set KEY VALUE (--dword N | --string TEXT) [--force]\n"
    "               a value the program reads must have its type and form (days seven 0/1\n"
    "               characters, flags 0 or 1, numbers in the range read); --force stores it\n"
    "               anyway\n"
    "  quorvel settings delete KEY [VALUE]  a value, or the key with all below it\n"
    "               KEY lies below " +
    std::string(ProductKey) +
    ", for example Count or\n"
    "               Options/WindowSels; [--config-dir DIR] moves the settings store (also for\n"
    "               calc and count)\n";

struct Failure {
    int status;
};

class SettingsCli {
public:
    explicit SettingsCli(CommandIo io) : m_io(io), m_store(SettingsStore::defaultFile()) {}

    int list(const std::string& key);
    int get(const std::string& key, const std::string& value);
    // Stores `data` of `type`; a value the program reads must have the form it expects unless
    // `force` is set.
    int set(const std::string& key, const std::string& value, DWORD type,
            std::span<const std::uint8_t> data, bool force);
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
    complain(m_io.err);
    if (const std::string& reason = m_store.lastFailure(); !reason.empty())
        m_io.err << reason << "\n";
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
    if (value.type == REG_DWORD && value.data.size() == 4)
        return std::to_string(dwordOf(value.data));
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
    for (const auto& value : values) {
        m_io.out << value.name << "\t" << typeName(value.type) << "\t" << dataText(value);
        if (const ValueLayout* layout = findValueLayout(storedPath, value.name)) {
            const ValueReading reading = readingOf(*layout, value.type, value.data);
            if (reading.readsAsDefault)
                m_io.out << "\t(read as the default)";
            else if (!reading.expectedForm)
                m_io.out << "\t(expected " << expectedFormText(*layout) << ")";
        }
        m_io.out << "\n";
    }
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

int SettingsCli::set(const std::string& key, const std::string& name, DWORD type,
                     std::span<const std::uint8_t> data, bool force) {
    const std::string path = fullPath(key);
    if (const ValueLayout* layout = findValueLayout(path, name);
        layout && !force && !readingOf(*layout, type, data).expectedForm) {
        complain(m_io.err) << path.substr(sizeof ProductKey) << " " << layout->name << " takes "
                           << expectedFormText(*layout)
                           << "; nothing was stored (--force stores it anyway)\n";
        return ExitRefused;
    }
    SettingsStore::KeyId id = 0;
    DWORD disposition = 0;
    if (const LONG status = m_store.createKey(path, id, disposition); status != ERROR_SUCCESS)
        return refuse(status, "key " + path);
    if (const LONG status = m_store.writeValue(id, name, type, data); status != ERROR_SUCCESS)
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

// `settings list|get|set|delete`: one action on the store, with KEY and VALUE as its words.
class SettingsAction final : public Command {
public:
    enum class Action { List, Get, Set, Delete };
    SettingsAction(CLI::App& settings, Action action, const char* name, const char* description)
        : Command(settings.add_subcommand(name, description)), m_action(action) {
        CLI::App& command = app();
        command.add_option("KEY", m_key, "a key below the product's, for example Count");
        if (action != Action::List)
            command.add_option("VALUE", m_value, "a value's name in KEY");
        if (action == Action::Set) {
            command.add_option("--dword", m_dword, "a REG_DWORD, decimal or 0x hex")
                ->type_name("N");
            command.add_option("--string", m_text, "a REG_SZ")->type_name("TEXT");
            command.add_flag("--force", m_force, "stores a value the program would not read");
        }
        addConfigDirOption(command);
    }
    int run(CommandIo io) override;

private:
    Action m_action;
    std::optional<std::string> m_key, m_value, m_dword, m_text;
    bool m_force = false;
};

int SettingsAction::run(CommandIo io) {
    SettingsCli cli(io);
    switch (m_action) {
    case Action::List:
        return cli.list(m_key.value_or(""));
    case Action::Get:
        if (!m_key || !m_value)
            return usageError(io, "get needs KEY and VALUE");
        return cli.get(*m_key, *m_value);
    case Action::Delete:
        if (!m_key)
            return usageError(io, "delete needs KEY");
        return cli.remove(*m_key, m_value);
    case Action::Set:
        break;
    }
    if (!m_key || !m_value)
        return usageError(io, "set needs KEY and VALUE");
    if (m_dword.has_value() == m_text.has_value())
        return usageError(io, "set needs exactly one of --dword N and --string TEXT");
    if (m_text) {
        // Stored as the program stores text: its bytes and the terminator.
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(m_text->c_str());
        return cli.set(*m_key, *m_value, REG_SZ, {bytes, m_text->size() + 1}, m_force);
    }
    const auto number = parseDword(*m_dword);
    if (!number)
        return usageError(io, "--dword needs a number from -2147483648 to 4294967295");
    return cli.set(*m_key, *m_value, REG_DWORD, dwordBytes(*number), m_force);
}

} // namespace

void addSettingsCommands(CLI::App& parent, CommandSet& commands) {
    CLI::App& settings = *parent.add_subcommand("settings", "looks into and repairs the settings");
    setUsage(settings, Usage);
    settings.require_subcommand(1);
    addConfigDirOption(settings);
    using Action = SettingsAction::Action;
    commands.add<SettingsAction>(settings, Action::List, "list",
                                 "a key's values and subkeys, marking values read otherwise");
    commands.add<SettingsAction>(settings, Action::Get, "get", "one value's data");
    commands.add<SettingsAction>(settings, Action::Set, "set", "stores one value");
    commands.add<SettingsAction>(settings, Action::Delete, "delete",
                                 "a value, or the key with all below it");
}

} // namespace quorvel::cli
