#pragma once

#include "dialogs/WebLink.h"
#include "platform/qt/MaskedPicture.h"

#include <QDialog>
#include <memory>

class QLabel;

namespace quorvel {

class TemplateControls;

// The About box: the program's picture and name, the link to its web site and the system's
// version and physical memory.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    static void run(QWidget* parent);

    explicit AboutDialog(QWidget* parent);
    ~AboutDialog() override;

    // Whether the link has been followed in this run.
    static bool& linkVisited();

    // The text controls by id: 203 the system's version, 204 and 205 the total and available
    // memory, 207 the link.
    QLabel* text(int id) const;
    const WebLink& link() const { return m_link; }
    QRect linkRect() const { return m_linkRect; }
    QRect pictureRect() const { return m_pictureRect; }
    const MaskedPicture& picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool onLink(QPoint point) const;
    void hover(bool onLink);
    void showLinkState();

    std::unique_ptr<TemplateControls> m_controls;
    QLabel* m_address = nullptr;
    WebLink m_link;
    QRect m_linkRect;
    MaskedPicture m_picture;
    QRect m_pictureRect;
};

} // namespace quorvel
