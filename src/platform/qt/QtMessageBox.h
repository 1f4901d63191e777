#pragma once

#include "platform/MessageBox.h"

#include <QPointer>
#include <QWidget>

namespace quorvel {

// The window's message boxes: a QMessageBox titled with the caption, the buttons and icon of
// the flags, modal to the owner (the main dialog once it exists, none before).
class QtMessageBox : public MessageBoxService {
public:
    void setOwner(QWidget* owner) { m_owner = owner; }
    QWidget* owner() const { return m_owner; }

    MessageBoxAnswer show(const std::string& text, const std::string& caption,
                          unsigned flags) override;

private:
    QPointer<QWidget> m_owner;
};

} // namespace quorvel
