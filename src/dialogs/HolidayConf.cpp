#include "dialogs/HolidayConf.h"

#include "dialogs/ConflictRowsModel.h"
#include "dialogs/HolidayDefs.h"
#include "dialogs/TemplateDialog.h"
#include "platform/qt/SavedPlace.h"
#include "platform/qt/ScreenMetrics.h"

#include <QFontMetrics>
#include <QListView>
#include <QPushButton>

namespace quorvel {
namespace {

enum : int { IdConflicts = 226, IdClose = 1, IdViewDefinitions = 231, IdHelp = 9 };

using K = ControlKind;
// clang-format off
constexpr ControlSpec Controls[] = {
    {0, K::Static, "The following holiday conflicts have been detected:", 8, 6, 284, 9},
    {IdConflicts, K::BlackFrame, "", 8, 17, 284, 116}, // the list box, made below
    {IdClose, K::DefaultPushButton, "Close", 40, 140, 50, 14},
    {IdViewDefinitions, K::PushButton, "View Holiday Definitions", 102, 140, 96, 14},
    {IdHelp, K::PushButton, "Help", 210, 140, 50, 14},
};
// clang-format on
constexpr DialogTemplate Layout{300, 162, Controls};

QWidget* makeListBox(const ControlSpec& spec, QWidget* parent) {
    if (spec.id != IdConflicts)
        return nullptr;
    auto* list = new QListView(parent);
    list->setUniformItemSizes(true); // one size hint for all rows: no text is made to lay out
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setTextElideMode(Qt::ElideNone);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setAccessibleName(QStringLiteral("Holiday conflicts"));
    return list;
}

} // namespace

void HolidayConf::showConflicts(QWidget* parent, const ConflictList& conflicts, HolidayRows& rows,
                                Settings& reg, const DialogHelp& help) {
    HolidayConf dialog(parent, conflicts, rows, reg, help);
    dialog.exec();
}

HolidayConf::HolidayConf(QWidget* parent, const ConflictList& conflicts, HolidayRows& rows,
                         Settings& reg, const DialogHelp& help)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_rows(rows), m_userSettings(reg) {
    setWindowTitle(QStringLiteral("Holiday Conflicts"));
    const auto controls = buildFromTemplate(*this, Layout, makeListBox);
    m_list = controls->get<QListView>(IdConflicts);
    m_close = controls->get<QPushButton>(IdClose);
    m_viewDefinitions = controls->get<QPushButton>(IdViewDefinitions);
    m_helpButton = controls->get<QPushButton>(IdHelp);

    const QSize rowSize(HorizontalExtent, QFontMetrics(m_list->font()).height());
    m_list->setModel(new ConflictRowsModel(conflicts, rowSize, m_list));

    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_viewDefinitions, &QPushButton::clicked, this, &HolidayConf::viewDefinitions);
    connect(m_helpButton, &QPushButton::clicked, this, [topic = help.topic] {
        if (topic)
            topic(HelpTopic);
    });
    m_close->setFocus();
    centreOnScreen(*this);
}

void HolidayConf::viewDefinitions() {
    // A child window: usable beside this modal dialog, and gone when it goes.
    auto* definitions = new HolidayDefs(this, m_rows, m_userSettings);
    // Each opens a title bar down and right of the last, so that its Close button never lands
    // where the pointer pressed to open it, nor on the window before.
    const HolidayDefs* last = m_lastDefinitions.data();
    const int step = titleBarHeight(last ? static_cast<const QWidget&>(*last) : *this);
    definitions->move((last ? last->pos() : definitions->pos()) + QPoint(step, step));
    m_lastDefinitions = definitions;
    definitions->setAttribute(Qt::WA_DeleteOnClose);
    definitions->setModal(false);
    definitions->show();
}

} // namespace quorvel
