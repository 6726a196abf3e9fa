// SPDX-License-Identifier: GPL-3.0-or-later
// The trim tool's error box shows a path that cannot be written as it stands, centred on the
// screen.
#include "trim_window.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QtTest>

namespace {

// The real error box, with the save dialog answered by the test.
struct ChosenPath : trim::StandardDialogs {
    QString path;
    std::optional<QString> askSavePath(QWidget*) override { return path; }
};

} // namespace

class ErrorBoxTest : public QObject {
    Q_OBJECT
private slots:
    void pathIsShownAsPlainTextInACentredBox_data();
    void pathIsShownAsPlainTextInACentredBox();
};

void ErrorBoxTest::pathIsShownAsPlainTextInACentredBox_data() {
    QTest::addColumn<QString>("folder");
    QTest::newRow("bold tags") << QStringLiteral("a<b>x</b>");
    QTest::newRow("entity") << QStringLiteral("a &lt; b");
    QTest::newRow("image tag") << QStringLiteral("<img src=x>");
}

void ErrorBoxTest::pathIsShownAsPlainTextInACentredBox() {
    QFETCH(QString, folder);
    auto dialogs = std::make_unique<ChosenPath>();
    dialogs->path = QStringLiteral("/nonexistent/%1/out.txt").arg(folder);
    const QString path = dialogs->path;
    trim::TrimWindow window(std::move(dialogs));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QPoint offCentre(-1, -1);
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        text = box->text();
        format = box->textFormat();
        offCentre = box->frameGeometry().center() - box->screen()->availableGeometry().center();
        box->done(QMessageBox::Ok);
    });
    window.Button2Click();
    QCOMPARE(text, QStringLiteral("Cannot create file %1.").arg(path));
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(offCentre, QPoint(0, 0));
}

QTEST_MAIN(ErrorBoxTest)
#include "error_box_test.moc"
