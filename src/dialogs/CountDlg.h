#pragma once

#include "dialogs/CountTransfer.h"
#include "dialogs/DialogHelp.h"
#include "platform/qt/MaskedPicture.h"

#include <QDialog>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace quorvel {

class TemplateControls;

// The count criteria dialog: twelve check boxes over the caller's CountCriteria and, beside the
// skip rules and excluding them, the roll of a calculation's result onto a working day. OK
// stores every tick into the record (and its derived values) and the roll choice; Cancel and
// the close box leave both untouched.
class CountDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int HelpTopic = 256;

    // Runs the dialog modally on `criteria` and `roll`; true for OK.
    static bool run(QWidget* parent, CountCriteria& criteria, std::optional<RollConvention>& roll,
                    const DialogHelp& help = {});

    CountDlg(QWidget* parent, CountCriteria& criteria, std::optional<RollConvention>& roll,
             const DialogHelp& help = {});
    // With no roll chosen to start from, kept by the dialog.
    CountDlg(QWidget* parent, CountCriteria& criteria, const DialogHelp& help = {});
    ~CountDlg() override;

    // The check box of a template id (140..150, 228), the three buttons by id (1, 2, 9).
    QCheckBox* box(int id) const;
    QPushButton* button(int id) const;
    QComboBox* rollList() const;
    const MaskedPicture& picture() const { return m_picture; }
    QRect pictureRect() const { return m_pictureRect; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ok();
    void skipClicked(int boxId, bool ticked);
    void rollChosen(int index);

    std::optional<RollConvention> m_ownRoll; // the roll when the caller keeps none
    CountCriteria& m_criteria;
    std::optional<RollConvention>& m_roll;
    std::unique_ptr<TemplateControls> m_controls;
    MaskedPicture m_picture;
    QRect m_pictureRect;
};

} // namespace quorvel
