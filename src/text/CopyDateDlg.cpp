#include "text/CopyDateDlg.h"

#include "platform/qt/DialogTemplate.h"
#include "platform/qt/DialogUnits.h"
#include "platform/qt/ScreenMetrics.h"
#include "text/CopyFormats.h"

#include <QListWidget>
#include <QPushButton>

namespace quorvel {
namespace {

enum : int { IdFormats = 208, IdOk = 1, IdCancel = 2 };

using K = ControlKind;
// clang-format off
constexpr ControlSpec Controls[] = {
    {0, K::Static, "Please select a format:", 12, 12, 80, 8},
    {IdFormats, K::Static, "Available Formats", 12, 28, 150, 162},
    {IdOk, K::DefaultPushButton, "OK", 42, 196, 40, 14},
    {IdCancel, K::PushButton, "Cancel", 92, 196, 40, 14},
};
// clang-format on
// Wide and tall enough for every format, the locale's long form included, without scrolling.
constexpr DialogTemplate Layout{174, 217, Controls};

// The template's list box: single selection, unsorted, a vertical scroll bar when needed.
QWidget* makeList(const ControlSpec& spec, QWidget* parent) {
    if (spec.id != IdFormats)
        return nullptr;
    auto* list = new QListWidget(parent);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setFrameShape(QFrame::Box);
    return list;
}

} // namespace

std::optional<int> CopyDateDlg::run(QWidget* parent, TDate date, int currentFormat) {
    CopyDateDlg dialog(parent, date, currentFormat);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedFormat();
}

CopyDateDlg::CopyDateDlg(QWidget* parent, TDate date, int currentFormat)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("Copy Date"));
    setFont(DialogUnits::templateFont());
    const DialogUnits units(font());
    setFixedSize(units.toPixelsX(Layout.width), units.toPixelsY(Layout.height));
    const TemplateControls controls(*this, Layout, units, makeList);

    m_formats = controls.get<QListWidget>(IdFormats);
    m_ok = controls.get<QPushButton>(IdOk);
    m_cancel = controls.get<QPushButton>(IdCancel);
    for (int format = 0; format < CopyFormats::Count; ++format)
        m_formats->addItem(QString::fromUtf8(CopyFormats::text(date, format)));
    if (currentFormat >= 0 && currentFormat < CopyFormats::Count)
        m_formats->setCurrentRow(currentFormat);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_formats->setFocus();
    centreOnScreen(*this);
}

int CopyDateDlg::selectedFormat() const {
    const QList<QListWidgetItem*> selected = m_formats->selectedItems();
    return selected.isEmpty() ? -1 : m_formats->row(selected.front());
}

} // namespace quorvel
