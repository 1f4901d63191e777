#pragma once

#include <QAbstractFileIconProvider>
#include <QString>

class QFileDialog;
class QWidget;

namespace quorvel {

// Icons and types from a file's name and kind alone. The toolkit's own provider sniffs
// contents to pick them, opening and closing files such as the holiday table; any close of a
// file drops every POSIX lock this process holds on it.
class NameOnlyIconProvider : public QAbstractFileIconProvider {
public:
    QIcon icon(IconType type) const override;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
};

// Makes `dialog` the toolkit's own (a platform dialog could read what it likes) with icons
// that never read a file.
void makeQuiet(QFileDialog& dialog);

// The file to read, or empty when the user cancelled.
QString quietOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                          const QString& filter);

enum class Overwrite { Confirm, DontConfirm };
// The file to write, or empty when the user cancelled.
QString quietSaveFileName(QWidget* parent, const QString& caption, const QString& path,
                          const QString& filter, Overwrite overwrite = Overwrite::Confirm);

} // namespace quorvel
