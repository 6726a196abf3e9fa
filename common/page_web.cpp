// SPDX-License-Identifier: GPL-3.0-or-later
#include "page.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QWidget>

#include <emscripten.h>

namespace {

QString shownText(const QWidget* widget) {
    if (auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text();
    if (auto* list = qobject_cast<const QComboBox*>(widget)) return list->currentText();
    if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(widget)) return memo->toPlainText();
    if (auto* bar = qobject_cast<const QProgressBar*>(widget)) return QString::number(bar->value());
    return {};
}

} // namespace

// The visible widget of that name (the first of any when none is visible), as JSON (a list's
// entries too); "{}" when there is none. The text stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* flexoria_probe(const char* objectName) {
    static QByteArray answer;
    const QString name = QString::fromUtf8(objectName);
    const QWidget* found = nullptr;
    for (const QWidget* widget : QApplication::allWidgets()) {
        if (widget->objectName() != name) continue;
        if (!found || (!found->isVisible() && widget->isVisible())) found = widget;
    }
    QJsonObject probe;
    if (found) {
        const QPoint topLeft = found->mapToGlobal(QPoint(0, 0));
        probe = {{"x", topLeft.x()},
                 {"y", topLeft.y()},
                 {"width", found->width()},
                 {"height", found->height()},
                 {"visible", found->isVisible()},
                 {"text", shownText(found)}};
        if (auto* list = qobject_cast<const QComboBox*>(found)) {
            QJsonArray items;
            for (int i = 0; i < list->count(); ++i)
                items.append(list->itemText(i));
            probe.insert(QStringLiteral("items"), items);
        }
    }
    answer = QJsonDocument(probe).toJson(QJsonDocument::Compact);
    return answer.constData();
}

// clang-format off
EM_JS(int, flexoria_page_asks, (const char* word), {
    return new URLSearchParams(location.search).has(UTF8ToString(word)) ? 1 : 0;
});

// Two frames on: the first draws the window, the second starts once it is on the screen.
EM_JS(void, flexoria_announce_shown, (), {
    window.flexoriaProbe = (name) => JSON.parse(
        Module["ccall"]("flexoria_probe", "string", ["string"], [name]));
    window.flexoriaMemoryBytes = () => HEAPU8.length;
    requestAnimationFrame(() => requestAnimationFrame(() => {
        window.flexoriaShown = performance.now();
    }));
});
// clang-format on

namespace flexoria {

bool pageAsks(const char* word) {
    return flexoria_page_asks(word) != 0;
}

void announceShown() {
    flexoria_announce_shown();
}

} // namespace flexoria
