// SPDX-License-Identifier: GPL-3.0-or-later
// The trim tool's error box shows a path that cannot be written as it stands, centred on the
// screen.
#include "common/font_substitutes.h"
#include "trim_window.h"

#include <QApplication>
#include <QFontInfo>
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
    void missingDialogFaceIsDrawnInASansStandIn();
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

// Windows' face for dialogs and message boxes, "MS Shell Dlg", where neither of the faces it
// names is installed (wine without its fonts): the boxes are drawn in a sans face, not in the
// first face the matcher takes, which under wine is a serif one.
void ErrorBoxTest::missingDialogFaceIsDrawnInASansStandIn() {
    const QFont before = QApplication::font();
    QApplication::setFont(QFont(QStringLiteral("MS Shell Dlg"), 8));
    flexoria::installFontSubstitutes();
    const QString drawn = QFontInfo(QApplication::font()).family();
    QApplication::setFont(before);
    const QStringList sans{
        QStringLiteral("Tahoma"),          QStringLiteral("Microsoft Sans Serif"),
        QStringLiteral("Segoe UI"),        QStringLiteral("MS Sans Serif"),
        QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    QVERIFY2(sans.contains(drawn), qPrintable(drawn));
}

QTEST_MAIN(ErrorBoxTest)
#include "error_box_test.moc"
