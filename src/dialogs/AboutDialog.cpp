#include "dialogs/AboutDialog.h"

#include "dialogs/DialogPicture.h"
#include "dialogs/SystemInfoText.h"
#include "dialogs/TemplateDialog.h"
#include "platform/PhysicalMemory.h"
#include "platform/qt/DialogTemplate.h"
#include "platform/qt/ScreenMetrics.h"
#include "platform/qt/UrlOpener.h"
#include "res/Product.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace quorvel {
namespace {

enum : int {
    IdOk = 201,
    IdPicture = 202,
    IdVersion = 203,
    IdTotal = 204,
    IdAvailable = 205,
    IdLink = 207
};

using K = ControlKind;
// clang-format off
constexpr ControlSpec Controls[] = {
    {IdPicture, K::Static, "", 19, 11, 16, 16},
    {0, K::StaticCentre, ProductName, 76, 11, 88, 10},
    {IdLink, K::StaticCentre, "", 5, 60, 166, 10},
    {0, K::GroupBox, "System Information", 5, 127, 163, 47},
    {IdVersion, K::Static, "", 10, 140, 149, 10},
    {0, K::Static, "Total Physical Memory", 10, 150, 90, 10},
    // Wider to the left than the 40 units of old: today's memory needs eight digits and more.
    {IdTotal, K::StaticRight, "", 104, 150, 62, 10},
    {0, K::Static, "Available Physical Memory", 10, 160, 120, 10},
    {IdAvailable, K::StaticRight, "", 104, 160, 62, 10},
    {IdOk, K::DefaultPushButton, "&OK", 67, 181, 40, 15},
};
// clang-format on
constexpr DialogTemplate Layout{176, 203, Controls};
constexpr QSize PictureSize(64, 64); // the 32-pixel picture at twice its size

const QString& webAddress() {
    static const QString address = QString::fromUtf8(ProductWebAddress);
    return address;
}

QFont linkFont() {
    QFont font = fontWithCellHeight(QStringLiteral("Arial"), scaledRounded(12));
    font.setWeight(QFont::Bold);
    font.setUnderline(true);
    return font;
}

void showText(QLabel* label, const std::string& text) {
    label->setText(QString::fromStdString(text));
    label->setAccessibleDescription(label->text());
}

} // namespace

void AboutDialog::run(QWidget* parent) {
    AboutDialog dialog(parent);
    dialog.exec();
}

bool& AboutDialog::linkVisited() {
    static bool visited = false;
    return visited;
}

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_link(linkVisited()) {
    setWindowTitle(QStringLiteral("About"));
    m_controls = buildFromTemplate(*this, Layout);

    m_pictureRect = takePicturePlace(*m_controls, IdPicture, PictureSize);
    m_picture = loadDialogPicture("Quorvel", PictureFailure::Silent, PicturePixels::Doubled);

    showText(text(IdVersion), systemVersionText());
    const PhysicalMemory memory = physicalMemory();
    showText(text(IdTotal), memoryText(memory.totalBytes));
    showText(text(IdAvailable), memoryText(memory.availableBytes));

    m_address = text(IdLink);
    m_address->setFont(linkFont());
    m_address->setText(webAddress());
    m_address->setAccessibleName(QStringLiteral("Web site"));
    m_address->setAccessibleDescription(webAddress());
    // The dialog follows the mouse over the link's rectangle itself.
    m_address->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_linkRect = m_address->geometry();
    setMouseTracking(true);
    showLinkState();

    connect(m_controls->get<QPushButton>(IdOk), &QPushButton::clicked, this, &QDialog::accept);
    centreOnScreen(*this);
}

AboutDialog::~AboutDialog() = default;

QLabel* AboutDialog::text(int id) const {
    return m_controls->get<QLabel>(id);
}

bool AboutDialog::onLink(QPoint point) const {
    return m_linkRect.contains(point); // QRect's right and bottom are the last pixels inside
}

void AboutDialog::hover(bool on) {
    switch (m_link.move(on)) {
    case WebLink::Hover::Entered:
        setCursor(Qt::PointingHandCursor);
        showLinkState();
        break;
    case WebLink::Hover::Left:
        unsetCursor();
        showLinkState();
        break;
    case WebLink::Hover::Unchanged:
        break;
    }
}

void AboutDialog::showLinkState() {
    QPalette palette = m_address->palette();
    palette.setColor(QPalette::WindowText, m_link.colour());
    m_address->setPalette(palette);
}

void AboutDialog::mouseMoveEvent(QMouseEvent* event) {
    hover(onLink(event->position().toPoint()));
    QDialog::mouseMoveEvent(event);
}

void AboutDialog::leaveEvent(QEvent* event) {
    // The pointer left the dialog, so it is off the link, even without a move seen there.
    hover(false);
    QDialog::leaveEvent(event);
}

void AboutDialog::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && m_link.press(onLink(event->position().toPoint())))
        showLinkState();
    QDialog::mousePressEvent(event);
}

void AboutDialog::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        if (m_link.release(onLink(event->position().toPoint())))
            openUrl(webAddress());
        showLinkState();
    }
    QDialog::mouseReleaseEvent(event);
}

void AboutDialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    m_picture.draw(painter, m_pictureRect);
}

} // namespace quorvel
