// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible_roles.h"

#include "spoken_notice.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>

namespace flexoria {

namespace {

const char* const kRoleProperty = "flexoriaAccessibleRole";
const char* const kKeyProperty = "flexoriaAccessibleKey";

// A container or window told by the role set on it.
class RoleWidget : public QAccessibleWidget {
public:
    RoleWidget(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text kind) const override {
        // A window's name is its title unless it has one of its own.
        if (kind == QAccessible::Name && role() == QAccessible::Window &&
            widget()->accessibleName().isEmpty())
            return widget()->windowTitle();
        return QAccessibleWidget::text(kind);
    }
};

// A push button that tells its key, whether or not the key is the button's own shortcut.
class KeyedButton : public QAccessibleWidget {
public:
    explicit KeyedButton(QAbstractButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override {
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty()) return button()->text();
        if (kind == QAccessible::Accelerator) return key();
        return text;
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        return state;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction() && button()->isEnabled()) button()->animateClick();
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        return action == pressAction() ? QStringList{key()} : QStringList{};
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
    QString key() const {
        return button()
            ->property(kKeyProperty)
            .value<QKeySequence>()
            .toString(QKeySequence::PortableText);
    }
};

QAccessibleInterface* tellRoleOrKey(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    const QVariant role = widget->property(kRoleProperty);
    if (role.isValid()) return new RoleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
    auto* button = qobject_cast<QAbstractButton*>(widget);
    if (button && button->property(kKeyProperty).isValid()) return new KeyedButton(button);
    return nullptr;
}

// The interface of a widget is made once, when assistive technology first asks for it: the
// property must be set before that, and the factory be there.
void installFactoryOnce() {
    static const bool installed = [] {
        QAccessible::installFactory(tellRoleOrKey);
        return true;
    }();
    (void)installed;
}

// A widget's interface may be made already (setting a button's text tells assistive technology):
// it is made again, now by the factory.
void remakeInterface(QWidget* widget) {
    if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
}

void setRole(QWidget* widget, QAccessible::Role role) {
    installFactoryOnce();
    widget->setProperty(kRoleProperty, static_cast<int>(role));
    remakeInterface(widget);
}

} // namespace

void tellAsWindow(QWidget* window) {
    setRole(window, QAccessible::Window);
}

void tellAsGroup(QWidget* panel) {
    setRole(panel, QAccessible::Grouping);
}

void tellAsNotice(QWidget* notice) {
    setRole(notice, noticeRole());
}

void showKey(QAbstractButton* button, const QKeySequence& key, const QString& what) {
    installFactoryOnce();
    button->setProperty(kKeyProperty, key);
    remakeInterface(button);
    const QString caption = what.isEmpty() ? button->text() : what;
    button->setToolTip(
        QStringLiteral("%1 (%2)").arg(caption, key.toString(QKeySequence::NativeText)));
}

} // namespace flexoria
