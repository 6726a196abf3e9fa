// SPDX-License-Identifier: GPL-3.0-or-later
#include "font_substitutes.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>
#include <QStringList>

#include <vector>

namespace flexoria {

namespace {

struct StandIn {
    const char* face;
    QStringList standIns;  // in order of preference; scripts/deps.sh installs the first
    const char* styleName; // of the first stand-in: the style nearest to the face's weight
    int stretch;           // of the first stand-in: the width nearest to the face's widths
};

const std::vector<StandIn>& standIns() {
    static const std::vector<StandIn> table = {
        // Narrower than Liberation Sans, as the face is: the lines of both programs' help texts,
        // broken to their memos' width in the face itself, then fit them unwrapped (the widest,
        // the trim tool's fourth step, only from 96 % down).
        {"Franklin Gothic Medium", {"Liberation Sans", "DejaVu Sans"}, nullptr, 96},
        {"Consolas", {"Inconsolata", "Liberation Mono", "DejaVu Sans Mono"}, nullptr, 100},
        // A heavy face: the demi weight, not URW Bookman's light regular.
        {"Cooper Black", {"URW Bookman", "DejaVu Serif"}, "Demi", 100},
        {"Arial Narrow", {"Liberation Sans Narrow", "Nimbus Sans Narrow"}, nullptr, 100},
        {"MS Sans Serif", {"Liberation Sans", "DejaVu Sans"}, nullptr, 100},
    };
    return table;
}

// Whether the face is installed. Each question to the font database runs a font match, and a
// window asks about the same few faces for every control it builds, so the answers are kept until
// the installed fonts change.
bool isInstalled(const QString& face) {
    static QHash<QString, bool> answers;
    static QMetaObject::Connection forget; // broken when the application that it watched ends
    if (!forget) {
        answers.clear();
        forget = QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged,
                                  [] { answers.clear(); });
    }
    auto answer = answers.constFind(face);
    if (answer == answers.constEnd()) answer = answers.insert(face, QFontDatabase::hasFamily(face));
    return *answer;
}

// Windows draws dialogs and message boxes in "MS Shell Dlg", a name for Tahoma or Microsoft Sans
// Serif. Where neither is there (wine without its own fonts), Qt's match for the name is any
// face at all, often a serif one: then the sans stand-ins come after it.
void standInForDialogFace() {
    static const QStringList dialogFaces{
        QStringLiteral("MS Shell Dlg"), QStringLiteral("MS Shell Dlg 2"),
        QStringLiteral("Tahoma"),       QStringLiteral("Microsoft Sans Serif"),
        QStringLiteral("Segoe UI"),     QStringLiteral("MS Sans Serif")};
    for (const char* className : {static_cast<const char*>(nullptr), "QMessageBox"}) {
        QFont font = className ? QApplication::font(className) : QApplication::font();
        if (!dialogFaces.contains(font.family()) || dialogFaces.contains(QFontInfo(font).family()))
            continue;
        font.setFamilies(
            {font.family(), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        QApplication::setFont(font, className);
    }
}

} // namespace

void installFontSubstitutes() {
    for (const StandIn& entry : standIns())
        QFont::insertSubstitutions(QString::fromLatin1(entry.face), entry.standIns);
    standInForDialogFace();
}

QFont windowsFont(const QString& face, int points) {
    QFont font(face, points);
    font.setStyleName({}); // set, so that a child's font never takes its parent's style name
    if (isInstalled(face)) return font;
    for (const StandIn& entry : standIns()) {
        if (face != QLatin1String(entry.face)) continue;
        if (entry.styleName) font.setStyleName(QString::fromLatin1(entry.styleName));
        if (entry.stretch != 100) font.setStretch(entry.stretch);
    }
    return font;
}

} // namespace flexoria
