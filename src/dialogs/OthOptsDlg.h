#pragma once

#include "dialogs/DialogHelp.h"
#include "dialogs/OtherOptionsChanges.h"
#include "platform/qt/MaskedPicture.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QPushButton;

namespace quorvel {

class CountingSemaphore;
class TemplateControls;

// The owners of the Other Options as the dialog reaches them.
struct OtherOptionsOwners {
    OtherOptionFlags flags;
    // The frame's answer whether its shortcuts exist, asked at set-up and again at every apply;
    // unset, both read as absent.
    std::function<ShortcutStates()> shortcuts;
    // Receives each command an OK or Apply posts, in order. It should queue the command to its
    // owner (OtherOptionRows names it), so that it runs after the click has been handled.
    std::function<void(int command)> post;
};

// The Other Options dialog. It changes nothing itself: OK and Apply post a toggling command for
// every option whose box no longer matches its owner's state, and only while no other instance
// runs. Cancel posts nothing; what an earlier Apply posted stays posted.
class OthOptsDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int HelpTopic = 279;

    // Runs the dialog modally; answers every command it posted, in order.
    static std::vector<int> run(QWidget* parent, const OtherOptionsOwners& owners,
                                CountingSemaphore* semaphore, const DialogHelp& help = {});

    OthOptsDlg(QWidget* parent, OtherOptionsOwners owners, CountingSemaphore* semaphore,
               const DialogHelp& help = {});
    ~OthOptsDlg() override;

    QCheckBox* box(OtherOption option) const;
    // OK 1, Cancel 2, Apply 258, Help 9.
    QPushButton* button(int id) const;
    const std::vector<int>& posted() const { return m_posted; }
    const MaskedPicture& picture() const { return m_picture; }
    QRect pictureRect() const { return m_pictureRect; }

    // OK and Apply: false, after IdsOtherOptionsSoleInstance, while another instance runs.
    bool apply();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    OtherOptionTicks ticks() const;
    ShortcutStates shortcuts() const;
    void updateEnabling();

    OtherOptionsOwners m_owners;
    CountingSemaphore* m_semaphore;
    OtherOptionsChanges m_changes;
    std::unique_ptr<TemplateControls> m_controls;
    std::vector<int> m_posted;
    MaskedPicture m_picture;
    QRect m_pictureRect;
};

} // namespace quorvel
