#pragma once

#include "date/TDate.h"

#include <QDialog>
#include <optional>

class QListWidget;
class QPushButton;

namespace quorvel {

// Copy Date Special: the date in all twelve copy formats, one a line, for the user to pick.
// The current format starts selected (none when it is outside 0..CopyFormats::Count - 1).
class CopyDateDlg : public QDialog {
    Q_OBJECT
public:
    // The chosen format on OK, −1 when nothing was selected; nothing on Cancel.
    static std::optional<int> run(QWidget* parent, TDate date, int currentFormat);

    CopyDateDlg(QWidget* parent, TDate date, int currentFormat);

    // The selected line's index, −1 when none.
    int selectedFormat() const;

    QListWidget* formats() const { return m_formats; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }

private:
    QListWidget* m_formats = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace quorvel
