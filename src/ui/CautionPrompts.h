#pragma once

#include "dialogs/TipsDlg.h"

class QWidget;

namespace quorvel {

class Settings;

// The caution prompts the main dialog asks: whether one is still wanted (the user may have
// switched it off), and showing the one found due.
class CautionPrompts {
public:
    explicit CautionPrompts(QWidget* parent) : m_parent(parent) {}

    void setSettingsStore(Settings* reg) { m_userSettings = reg; }
    // Whether caution `tip` is due; it then becomes the pending one.
    bool isDue(int tip);
    // Shows `tip` at once, whether or not it is switched off.
    void setPending(int tip) { m_pending = tip; }
    void clearPending() { m_pending = -1; }
    // Runs the pending caution under caption `captionId`; true for Yes or Close.
    bool run(int captionId, TipsDlg::Buttons buttons);

private:
    QWidget* m_parent;
    Settings* m_userSettings = nullptr;
    int m_pending = -1;
};

} // namespace quorvel
