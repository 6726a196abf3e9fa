#include "font_substitutes.h"

#include <QFont>
#include <QStringList>

namespace drill {

void installFontSubstitutes() {
    // scripts/deps.sh installs the first stand-in of each face.
    QFont::insertSubstitutions(QStringLiteral("Franklin Gothic Medium"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Consolas"),
                               {QStringLiteral("Inconsolata"), QStringLiteral("DejaVu Sans Mono")});
    QFont::insertSubstitutions(QStringLiteral("Cooper Black"),
                               {QStringLiteral("URW Bookman"), QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(
        QStringLiteral("Arial Narrow"),
        {QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Nimbus Sans Narrow")});
}

} // namespace drill
