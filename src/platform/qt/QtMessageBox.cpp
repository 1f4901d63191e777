#include "platform/qt/QtMessageBox.h"

#include "platform/qt/MessageBoxZoom.h"

#include <QMessageBox>
#include <QPushButton>

namespace quorvel {
namespace {

QMessageBox::Icon iconOf(unsigned flags) {
    switch (flags & 0xF0u) {
    case MbIconStop:
        return QMessageBox::Critical;
    case MbIconQuestion:
        return QMessageBox::Question;
    case MbIconExclamation:
        return QMessageBox::Warning;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

MessageBoxAnswer QtMessageBox::show(const std::string& text, const std::string& caption,
                                    unsigned flags) {
    QMessageBox box(iconOf(flags), QString::fromStdString(caption), QString::fromStdString(text),
                    QMessageBox::NoButton, m_owner);
    box.setWindowModality(m_owner ? Qt::WindowModal : Qt::ApplicationModal);
    switch (flags & 0x0Fu) {
    case MbOkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        break;
    case MbYesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    case MbRetryCancel:
        box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Retry);
        break;
    default:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    fitToZoom(box);
    switch (box.exec()) {
    case QMessageBox::Ok:
        return MessageBoxAnswer::Ok;
    case QMessageBox::Cancel:
        return MessageBoxAnswer::Cancel;
    case QMessageBox::Retry:
        return MessageBoxAnswer::Retry;
    case QMessageBox::Yes:
        return MessageBoxAnswer::Yes;
    case QMessageBox::No:
        return MessageBoxAnswer::No;
    default:
        // Closing a one-button box by its title bar or Escape still means OK; with Cancel or
        // No on offer it means that button, as on the desktop the program came from.
        if ((flags & 0x0Fu) == MbOkCancel || (flags & 0x0Fu) == MbRetryCancel)
            return MessageBoxAnswer::Cancel;
        if ((flags & 0x0Fu) == MbYesNo)
            return MessageBoxAnswer::No;
        return MessageBoxAnswer::Ok;
    }
}

} // namespace quorvel
