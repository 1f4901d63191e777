#include "ui/EscapeEdit.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>

namespace quorvel {

EscapeEdit::EscapeEdit(int maxLength, QWidget* parent) : QLineEdit(parent) {
    setMaxLength(maxLength);
    setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
}

void EscapeEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept(); // consumed: nothing else happens
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace quorvel
