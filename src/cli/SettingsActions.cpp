#include "cli/Messages.h"
#include "cli/SettingsCommand.h"
#include "settings/SettingText.h"
#include "settings/SettingsSchema.h"
#include "settings/SettingsStore.h"

#include <ostream>
#include <vector>

namespace quorvel::cli {
namespace {

const GroupDef* findGroup(std::string_view name) {
    for (const GroupDef& group : Groups)
        if (group.name == name)
            return &group;
    return nullptr;
}

class SettingsActions {
public:
    explicit SettingsActions(CommandIo io) : m_io(io), m_store(SettingsStore::defaultFile()) {}

    int list(const GroupDef* only);
    int get(const SettingDef& def);
    int set(const SettingDef& def, const std::string& text, bool force);
    int remove(const SettingDef& def);
    int remove(const GroupDef& group);

private:
    int refuse(SettingsStatus status);
    // The group's stored values; none for a group never written.
    bool groupValues(const GroupDef& group, std::vector<SettingsStore::Value>& values);
    void listGroup(const GroupDef& group, const std::vector<SettingsStore::Value>& values);

    CommandIo m_io;
    SettingsStore m_store;
};

int SettingsActions::refuse(SettingsStatus status) {
    complain(m_io.err);
    if (const std::string& reason = m_store.lastFailure(); !reason.empty())
        m_io.err << reason << "\n";
    const std::string file = m_store.file().string();
    switch (status) {
    case SettingsStatus::Damaged:
        m_io.err << "the settings store " << file
                 << " is damaged or not a settings store; it was left as it is";
        break;
    case SettingsStatus::AccessDenied:
    case SettingsStatus::CannotOpen:
        m_io.err << "the settings store " << file << " cannot be written";
        break;
    case SettingsStatus::Busy:
        m_io.err << "the settings store " << file << " is held by another instance; try again";
        break;
    default:
        m_io.err << "the settings store " << file << " failed";
        break;
    }
    m_io.err << "\n";
    return ExitRefused;
}

bool SettingsActions::groupValues(const GroupDef& group,
                                  std::vector<SettingsStore::Value>& values) {
    const SettingsStatus status = m_store.groupValues(group.path, values);
    if (status == SettingsStatus::NotFound)
        values.clear();
    return status == SettingsStatus::Ok || status == SettingsStatus::NotFound;
}

const SettingsStore::Value* storedValue(const SettingDef& def,
                                        const std::vector<SettingsStore::Value>& values) {
    for (const auto& value : values)
        if (findStoredSetting(groupDef(def.group).path, value.name) == &def)
            return &value;
    return nullptr;
}

// One line a setting: its name, what the program reads, and how that came about when it is
// not simply what is stored.
void SettingsActions::listGroup(const GroupDef& group,
                                const std::vector<SettingsStore::Value>& values) {
    using Source = SettingReading::Source;
    for (const SettingDef& def : AllSettings) {
        if (def.group != group.group)
            continue;
        const SettingsStore::Value* stored = storedValue(def, values);
        const SettingReading reading = readSetting(def, stored);
        m_io.out << settingName(def) << "\t" << settingText(def, reading);
        switch (reading.source) {
        case Source::Unstored:
            m_io.out << "\t(default)";
            break;
        case Source::StoredAsDefault:
            m_io.out << "\t(stored " << storedText(*stored) << ", read as the default)";
            break;
        case Source::OtherForm:
            m_io.out << "\t(stored " << storedText(*stored) << "; expected " << expectedText(def)
                     << ")";
            break;
        case Source::Stored:
            break;
        }
        m_io.out << "\n";
    }
    for (const auto& value : values)
        if (!findStoredSetting(group.path, value.name))
            m_io.out << group.name << ":" << value.name << "\t" << storedText(value)
                     << "\t(not read by the program)\n";
}

int SettingsActions::list(const GroupDef* only) {
    if (SettingsStatus status = m_store.check();
        status != SettingsStatus::Ok && status != SettingsStatus::NotFound)
        return refuse(status);
    for (const GroupDef& group : Groups) {
        if (only && only != &group)
            continue;
        std::vector<SettingsStore::Value> values;
        if (!groupValues(group, values))
            return refuse(m_store.check());
        listGroup(group, values);
    }
    return ExitOk;
}

int SettingsActions::get(const SettingDef& def) {
    if (SettingsStatus status = m_store.check();
        status != SettingsStatus::Ok && status != SettingsStatus::NotFound)
        return refuse(status);
    std::vector<SettingsStore::Value> values;
    if (!groupValues(groupDef(def.group), values))
        return refuse(m_store.check());
    m_io.out << settingText(def, readSetting(def, storedValue(def, values))) << "\n";
    return ExitOk;
}

int SettingsActions::set(const SettingDef& def, const std::string& text, bool force) {
    const auto change = parseSettingText(
        def, text, force ? Checking::AnyNumberOrText : Checking::AsTheProgramWrites);
    if (!change) {
        complain(m_io.err) << settingName(def) << " takes " << expectedText(def)
                           << "; nothing was stored (--force stores any "
                           << (def.type == SettingType::Days || def.type == SettingType::Word
                                   ? "text"
                                   : "number")
                           << ")\n";
        return ExitRefused;
    }
    const std::string_view path = groupDef(def.group).path;
    if (change->kind == SettingChange::Kind::Remove)
        return remove(def);
    if (SettingsStatus status = m_store.writeValues(path, {&change->value, 1});
        status != SettingsStatus::Ok)
        return refuse(status);
    return ExitOk;
}

int SettingsActions::remove(const SettingDef& def) {
    const SettingsStatus status = m_store.deleteValue(groupDef(def.group).path, def.name);
    return status == SettingsStatus::Ok || status == SettingsStatus::NotFound ? ExitOk
                                                                              : refuse(status);
}

int SettingsActions::remove(const GroupDef& group) {
    const SettingsStatus status = m_store.deleteGroupValues(group.path);
    return status == SettingsStatus::Ok || status == SettingsStatus::NotFound ? ExitOk
                                                                              : refuse(status);
}

int unknownName(CommandIo io, const std::string& name, const char* what) {
    return usageError(io, "settings",
                      "'" + name + "' is no " + what + "; `quorvel settings list` names them all");
}

} // namespace

int runSettingsRequest(const SettingsRequest& request, CommandIo io) {
    using Action = SettingsRequest::Action;
    SettingsActions actions(io);
    const SettingDef* def = findSetting(request.name);
    const GroupDef* group = findGroup(request.name);
    switch (request.action) {
    case Action::List:
        if (!request.name.empty() && !group)
            return unknownName(io, request.name, "group of settings");
        return actions.list(group);
    case Action::Get:
        return def ? actions.get(*def) : unknownName(io, request.name, "setting");
    case Action::Set:
        return def ? actions.set(*def, request.value, request.force)
                   : unknownName(io, request.name, "setting");
    case Action::Delete:
        if (def)
            return actions.remove(*def);
        return group ? actions.remove(*group)
                     : unknownName(io, request.name, "setting or group of settings");
    }
    return ExitUsage;
}

} // namespace quorvel::cli
