#pragma once

#include <QLineEdit>

namespace quorvel {

// An edit field that ignores Escape and admits only the digits 0-9, at most `maxLength`.
class EscapeEdit : public QLineEdit {
    Q_OBJECT
public:
    EscapeEdit(int maxLength, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace quorvel
