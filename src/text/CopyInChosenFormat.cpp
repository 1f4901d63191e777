#include "text/CopyInChosenFormat.h"

#include "text/Clipboard.h"
#include "text/CopyDateDlg.h"
#include "text/CopyFormatChoice.h"

namespace quorvel {

bool copyDateSpecial(QWidget* parent, TDate date, int& copyFormat, RegCtl& reg) {
    const int previous = copyFormat;
    const std::optional<int> chosen = CopyDateDlg::run(parent, date, copyFormat);
    if (!chosen)
        return false;
    copyFormat = *chosen;
    copyDateToClipboard(date, copyFormat);
    storeCopyFormatIfChanged(reg, previous, copyFormat);
    return true;
}

} // namespace quorvel
