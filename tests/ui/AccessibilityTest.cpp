#include "DialogDriver.h"
#include "ui/QuorvelTemplate.h"

#include <QAccessible>
#include <QFrame>
#include <QGroupBox>
#include <utility>

namespace quorvel::testing {
namespace {

class AccessibilityTest : public DialogFixture {};

// What a screen reader would read as the widget's name.
QString accessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

TEST_F(AccessibilityTest, EveryVisibleControlHasAName) {
    open();
    for (QWidget* child : m_dlg->findChildren<QWidget*>()) {
        if (child->isHidden() || child->metaObject() == &QFrame::staticMetaObject)
            continue; // separator lines
        if (!child->parentWidget() || child->parentWidget() != m_dlg.get())
            continue; // parts of a control, such as a list's view
        EXPECT_FALSE(accessibleName(child).isEmpty())
            << child->metaObject()->className() << " at " << child->x() << "," << child->y();
    }
}

TEST_F(AccessibilityTest, NamesAndDescriptionsScriptsCanFind) {
    open();
    std::map<std::string, QWidget*> byName;
    for (QWidget* child : m_dlg->findChildren<QWidget*>())
        byName[accessibleName(child).toStdString()] = child;
    for (const char* name :
         {"Calculate", "<--", " + ", "Unit", "Amount", "Left month", "Left day", "Left year",
          "Left day of year", "Left week number", "Left previous month", "Left today",
          "Right next month", "Countable Days Between", "Actual unit", "Actual", "Left calendar",
          "Right calendar"})
        EXPECT_TRUE(byName.count(name)) << name;
    EXPECT_EQ(byName["Right calendar"]->accessibleDescription(),
              "July 2024, selected Thursday 4 July 2024, 2024-07-04");
    EXPECT_EQ(byName["Left week number"]->accessibleDescription(), "27");
    EXPECT_EQ(byName["Countable Days Between"]->accessibleDescription(), "0");
    // A list keeps its current item as its value, and as the text readers on the bus ask for.
    for (const auto& [name, value] : {std::pair{"Left month", "Jul"},
                                      {"Right day", "4"},
                                      {"Unit", "Days"},
                                      {"Actual unit", "Days Between"}}) {
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(byName[name]);
        EXPECT_EQ(list->text(QAccessible::Value), value) << name;
        ASSERT_TRUE(list->textInterface()) << name;
        EXPECT_EQ(list->textInterface()->text(0, list->textInterface()->characterCount()), value);
    }
}

} // namespace
} // namespace quorvel::testing
