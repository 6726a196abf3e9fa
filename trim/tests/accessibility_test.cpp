// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns of the trim tool's window, read through Qt's accessibility
// interface.
#include "trim_window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QtTest>

namespace {

QString accessibleText(QWidget* widget, QAccessible::Text kind) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(kind) : QString();
}

} // namespace

class TrimAccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void everyControlIsNamedAndEveryButtonDescribed();
};

// The one-letter "H" button and the gauge get names that say what they are.
void TrimAccessibilityTest::everyControlIsNamedAndEveryButtonDescribed() {
    trim::TrimWindow window;
    QStringList unnamed, undescribed;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->parentWidget() != &window && widget->parentWidget()->objectName() != "Panel1")
            continue; // the parts Qt builds inside its own widgets
        if (!qobject_cast<QLabel*>(widget) &&
            accessibleText(widget, QAccessible::Name).trimmed().isEmpty())
            unnamed << widget->objectName();
        if (qobject_cast<QAbstractButton*>(widget) &&
            accessibleText(widget, QAccessible::Description).isEmpty())
            undescribed << widget->objectName();
    }
    QCOMPARE(unnamed, QStringList());
    QCOMPARE(undescribed, QStringList());
    auto* help = window.findChild<QWidget*>(QStringLiteral("ksoOfficeButton1"));
    QCOMPARE(accessibleText(help, QAccessible::Name), QStringLiteral("Help"));
    auto* gauge = window.findChild<QWidget*>(QStringLiteral("Gauge1"));
    QCOMPARE(accessibleText(gauge, QAccessible::Name), QStringLiteral("Progress"));
}

QTEST_MAIN(TrimAccessibilityTest)
#include "accessibility_test.moc"
