#include "dialogs/HolidayDefs.h"

#include "dialogs/SettingsWriteBox.h"
#include "dialogs/StoreErrorBox.h"
#include "dialogs/TemplateDialog.h"
#include "holidays/rules/DefinitionColumns.h"
#include "holidays/storage/HolidayRow.h"
#include "platform/qt/SavedPlace.h"
#include "platform/qt/ScreenMetrics.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>

namespace quorvel {
namespace {

enum : int { IdDefinitions = 230, IdClose = 1 };

using K = ControlKind;
// clang-format off
constexpr ControlSpec Controls[] = {
    {IdDefinitions, K::BlackFrame, "", 0, 0, 440, 128}, // the list view, made below
    {IdClose, K::DefaultPushButton, "Close", 195, 133, 50, 14},
};
// clang-format on
constexpr DialogTemplate Layout{440, 152, Controls};

QWidget* makeListView(const ControlSpec& spec, QWidget* parent) {
    if (spec.id != IdDefinitions)
        return nullptr;
    auto* list = new QTreeWidget(parent);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setColumnCount(DefinitionColumnCount);
    QStringList headings;
    for (const char* heading : DefinitionHeadings)
        headings << QString::fromUtf8(heading);
    list->setHeaderLabels(headings);
    list->header()->setStretchLastSection(false);
    list->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    list->header()->setSectionsMovable(false);
    list->setAccessibleName(QStringLiteral("Holiday definitions"));
    return list;
}

} // namespace

void HolidayDefs::showDefinitions(QWidget* parent, HolidayRows& rows, Settings& reg) {
    HolidayDefs dialog(parent, rows, reg);
    dialog.exec();
}

HolidayDefs::HolidayDefs(QWidget* parent, HolidayRows& rows, Settings& reg)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_userSettings(reg) {
    setWindowTitle(QStringLiteral("View Holiday Definitions"));
    const auto controls = buildFromTemplate(*this, Layout, makeListView);
    m_list = controls->get<QTreeWidget>(IdDefinitions);
    m_close = controls->get<QPushButton>(IdClose);

    const HolDefsSettings saved = readHolDefs(reg, zoomedDpi());
    for (int column = 0; column < DefinitionColumnCount; ++column)
        m_list->header()->resizeSection(column, saved.widths[static_cast<std::size_t>(column)]);
    readRows(rows);
    place(saved);

    connect(m_list->header(), &QHeaderView::sectionResized, this, &HolidayDefs::updateWidthLimits);
    connect(m_close, &QPushButton::clicked, this, &HolidayDefs::saveAndClose);
    m_close->setFocus();
}

void HolidayDefs::readRows(HolidayRows& rows) {
    QList<QTreeWidgetItem*> items;
    const StoreStatus error = rows.forEachRow([&items](const HolidayRow& row) {
        QStringList texts;
        for (const std::string& text : definitionColumns(row))
            texts << QString::fromStdString(text);
        items << new QTreeWidgetItem(texts);
        return true;
    });
    m_list->addTopLevelItems(items);
    reportStoreError(error); // the rows read so far stay listed
}

// The template's size, except for a saved width; then centred, or at a saved corner.
void HolidayDefs::place(const HolDefsSettings& saved) {
    updateWidthLimits();
    setFixedHeight(height());
    if (saved.w != 0)
        resize(saved.w, height());
    centreOnScreen(*this);
    if (saved.x != 0 && saved.y != 0)
        moveToSavedPlace(*this, {saved.x, saved.y});
}

// Narrower than the list only down to its columns; never wider than the list, which keeps its
// size. The window manager adds its frame to both.
void HolidayDefs::updateWidthLimits() {
    int columns = 0;
    for (int column = 0; column < DefinitionColumnCount; ++column)
        columns += m_list->header()->sectionSize(column);
    const int listWidth = m_list->width();
    setMinimumWidth(std::min(listWidth, columns));
    setMaximumWidth(listWidth);
}

// The list keeps its size, but Close stays centred in what is visible of the window.
void HolidayDefs::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    m_close->move((width() - m_close->width()) / 2, m_close->y());
}

HolDefsSettings HolidayDefs::currentLayout() const {
    HolDefsSettings layout;
    for (int column = 0; column < DefinitionColumnCount; ++column)
        layout.widths[static_cast<std::size_t>(column)] = m_list->header()->sectionSize(column);
    layout.x = pos().x();
    layout.y = pos().y();
    layout.w = width();
    return layout;
}

void HolidayDefs::saveAndClose() {
    reportSettingsWrite(writeHolDefs(m_userSettings, currentLayout(), zoomedDpi())); // then close
    done(Accepted);
}

} // namespace quorvel
