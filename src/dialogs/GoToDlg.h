#pragma once

#include "date/TDate.h"
#include "res/Side.h"

#include <QDialog>
#include <array>
#include <optional>

class QLineEdit;
class QPushButton;

namespace quorvel {

// Go To: month, day and year typed as digits (the fields in the user's date order), for the
// side named in the caption. Typed characters other than 0 to 9 are dropped; a non-digit that
// came in by pasting is refused when the focus leaves its field for another field, and on OK.
// The fields always start empty.
class GoToDlg : public QDialog {
    Q_OBJECT
public:
    // The date to show on `side`; nothing on Cancel, and nothing after
    // "Invalid Date" when the fields make no date in range.
    static std::optional<TDate> run(QWidget* parent, Side side);

    GoToDlg(QWidget* parent, Side side);
    ~GoToDlg() override;

    // After OK: the fields' date, or nothing once "Invalid Date" (caption "Error") is shown.
    std::optional<TDate> enteredDate() const;

    QLineEdit* monthField() const { return m_fields[0]; }
    QLineEdit* dayField() const { return m_fields[1]; }
    QLineEdit* yearField() const { return m_fields[2]; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusMoved(QWidget* old, QWidget* now);
    bool isField(const QWidget* widget) const;
    // "Invalid character in input", then the focus back in `field`.
    void refuse(QLineEdit* field);

    std::array<QLineEdit*, 3> m_fields{}; // month, day, year: the template's (and tab) order
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    bool m_refusing = false;
};

} // namespace quorvel
