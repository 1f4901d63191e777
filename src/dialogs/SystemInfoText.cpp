#include "dialogs/SystemInfoText.h"

#include <QString>
#include <QSysInfo>

namespace quorvel {

std::string systemVersionText() {
    return QSysInfo::prettyProductName().toStdString();
}

std::string memoryText(std::uint64_t bytes) {
    return std::to_string(bytes / 1024) + " KB";
}

} // namespace quorvel
