// Starting the real window on a data file made for the test.
#pragma once

#include "window/form1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace drill::testing {

struct RecordingDialogs : Dialogs {
    std::vector<QString>* errors;
    std::vector<QString>* informations;
    RecordingDialogs(std::vector<QString>* e, std::vector<QString>* i)
        : errors(e), informations(i) {}
    void showError(const QString& message) override { errors->push_back(message); }
    void showInformation(const QString& text) override { informations->push_back(text); }
};

// A window started in a folder of its own, with the given bytes as its data file (or none).
class StartedWindow {
public:
    explicit StartedWindow(const std::string* dataFile) {
        QDir::setCurrent(folder.path());
        if (dataFile) {
            QFile file(folder.filePath(QStringLiteral("Verb12Data.txt")));
            file.open(QIODevice::WriteOnly);
            file.write(dataFile->data(), static_cast<qint64>(dataFile->size()));
        }
        form = std::make_unique<TForm1>(std::make_unique<RecordingDialogs>(&errors, &informations));
        form->show();
        form->activateWindow();
        exposed = QTest::qWaitForWindowExposed(form.get());
    }
    ~StartedWindow() {
        form.reset();
        QDir::setCurrent(QDir::tempPath());
    }

    QTemporaryDir folder;
    std::vector<QString> errors, informations;
    std::unique_ptr<TForm1> form;
    bool exposed = false;
};

} // namespace drill::testing
