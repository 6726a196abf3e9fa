// SPDX-License-Identifier: GPL-3.0-or-later
// Every meaning of the shipped list fits the drill's second header line: the label starts 609
// pixels from the window's left edge in a window 1020 pixels wide, and shows its text in
// Franklin Gothic Medium at 16 points (or the face that stands in for it) without wrapping or
// eliding, so that a longer meaning runs out of the window.
#include "common/font_substitutes.h"
#include "source.h"
#include "verbdata/lines.h"

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kLabelLeft = 609;
constexpr int kWindowWidth = 1020;

TEST(MeaningWidth, EveryMeaningFitsTheHeaderLine) {
    std::string text;
    ASSERT_TRUE(verbdata::readFile(VERB_SOURCE, text));
    QLabel label;
    label.setTextFormat(Qt::PlainText);
    label.setFont(flexoria::windowsFont(QStringLiteral("Franklin Gothic Medium"), 16));
    int widest = 0;
    for (const verbgen::Verb& verb : verbgen::parseSource(text)) {
        label.setText(QString::fromStdString(verb.meaning));
        label.adjustSize();
        widest = std::max(widest, label.width());
        EXPECT_LE(kLabelLeft + label.width(), kWindowWidth)
            << verb.listed << ": \"" << verb.meaning << "\" is " << label.width() << " pixels wide";
    }
    std::printf("widest meaning: %d of %d pixels\n", widest, kWindowWidth - kLabelLeft);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    flexoria::installFontSubstitutes();
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
