#include "text/CopyInChosenFormat.h"

#include "text/Clipboard.h"
#include "text/CopyDateDlg.h"
#include "text/CopyFormatChoice.h"

namespace quorvel {

std::optional<SettingsWrite> copyDateSpecial(QWidget* parent, TDate date, int& copyFormat,
                                             Settings& settings) {
    const int previous = copyFormat;
    const std::optional<int> chosen = CopyDateDlg::run(parent, date, copyFormat);
    if (!chosen)
        return std::nullopt;
    copyFormat = *chosen;
    copyDateToClipboard(date, copyFormat);
    return storeCopyFormatIfChanged(settings, previous, copyFormat);
}

} // namespace quorvel
