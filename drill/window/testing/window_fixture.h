// SPDX-License-Identifier: GPL-3.0-or-later
// The real window of the drill, started in a folder of its own on a data file made for the test,
// with the font stand-ins in place as the program has them.
#pragma once

#include "common/font_substitutes.h"
#include "window/form1.h"
#include "window/testing/window_controls.h"

// The controls the tests reach through the window.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace drill::testing {

// Keeps the texts of the message boxes instead of showing them.
struct RecordingDialogs : Dialogs {
    std::vector<QString>* errors;
    std::vector<QString>* informations;
    RecordingDialogs(std::vector<QString>* e, std::vector<QString>* i)
        : errors(e), informations(i) {}
    void showError(const QString& message) override { errors->push_back(message); }
    void showInformation(const QString& text) override { informations->push_back(text); }
};

class StartedWindow {
public:
    // `dataFile`: the bytes of the data file, or none for a missing file. Unless `show` is false
    // the window is shown and made active at once; otherwise start() does that.
    explicit StartedWindow(const std::string* dataFile, bool show = true) {
        flexoria::installFontSubstitutes();
        QDir::setCurrent(folder.path());
        if (dataFile) {
            QFile file(folder.filePath(QStringLiteral("Verb12Data.txt")));
            if (file.open(QIODevice::WriteOnly))
                file.write(dataFile->data(), static_cast<qint64>(dataFile->size()));
        }
        form = std::make_unique<TForm1>(std::make_unique<RecordingDialogs>(&errors, &informations));
        if (show) exposed = start();
    }
    ~StartedWindow() {
        form.reset();
        QDir::setCurrent(QDir::tempPath());
    }

    // Shows the window and waits until it is the active window, as the learner finds it.
    [[nodiscard]] bool start() {
        form->show();
        form->activateWindow();
        return QTest::qWaitForWindowActive(form.get());
    }

    QTemporaryDir folder;
    std::vector<QString> errors, informations;
    std::unique_ptr<TForm1> form;
    bool exposed = false;
};

} // namespace drill::testing
