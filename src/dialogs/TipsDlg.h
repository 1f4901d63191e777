#pragma once

#include "platform/qt/MaskedPicture.h"

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace quorvel {

class Settings;

// A caution prompt with "Don't show this again". Button 1 ("Yes", or "Close" for a notice)
// stores the tick under Tips and accepts; "No" and Escape reject and store nothing.
class TipsDlg : public QDialog {
    Q_OBJECT
public:
    enum class Buttons { Close, YesNo };

    // The prompt texts by index; "Unrecognizable tip value" for any other.
    static const char* promptText(int tip);

    TipsDlg(QWidget* parent, int tip, Settings* reg, int captionId, Buttons buttons);

    QCheckBox* dontShowAgain() const { return m_dontShow; }
    QPushButton* yesButton() const { return m_yes; }
    QPushButton* noButton() const { return m_no; }
    const MaskedPicture& picture() const { return m_picture; }
    QRect pictureRect() const { return m_pictureRect; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void yes();

    Settings* m_userSettings;
    int m_tip;
    QCheckBox* m_dontShow = nullptr;
    QPushButton* m_yes = nullptr;
    QPushButton* m_no = nullptr;
    MaskedPicture m_picture;
    QRect m_pictureRect;
};

} // namespace quorvel
