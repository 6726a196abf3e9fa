// The real window on a small catalogue of its own, with the font stand-ins in place.
#pragma once

#include "appearance/font_substitutes.h"
#include "verbdata/format.h"
#include "window/form1.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace drill::testing {

// Plain verbs "verb0", "verb1", ...; the form of sheet box k in tense t of verb v is
// "v<v>t<t>e<k>".
inline std::string smallCatalogue(int verbs) {
    using verbdata::makeLine;
    std::string text;
    for (int v = 0; v < verbs; ++v) {
        const std::string verb = std::to_string(v);
        std::vector<std::string> lines(verbdata::kRecordLines, makeLine("-", ""));
        lines[0] = makeLine("nons infinitive", "verb" + verb);
        for (int tense = 0; tense < verbdata::kTenseCount; ++tense) {
            const verbdata::TenseBlock& block =
                verbdata::tenseBlockOf(verbdata::RecordKind::Nons, tense);
            lines[static_cast<std::size_t>(block.startLine)] = makeLine("header 1", "verb" + verb);
            lines[static_cast<std::size_t>(block.startLine + 1)] = makeLine("header 2", "to test");
            for (std::size_t i = 0; i < block.boxes.size(); ++i)
                lines[static_cast<std::size_t>(block.formLine(i))] =
                    makeLine("form", "v" + verb + "t" + std::to_string(tense) + "e" +
                                         std::to_string(block.boxes[i]));
        }
        lines[1].replace(0, 1, "s");
        lines[2].replace(0, 1, "1");
        for (const std::string& line : lines)
            text.append(line).append("\r\n");
    }
    return text;
}

struct SilentDialogs : Dialogs {
    void showError(const QString&) override {}
    void showInformation(const QString&) override {}
};

class StartedForm {
public:
    explicit StartedForm(int verbs = 2) {
        installFontSubstitutes();
        QDir::setCurrent(folder.path());
        QFile file(folder.filePath(QStringLiteral("Verb12Data.txt")));
        const std::string data = smallCatalogue(verbs);
        if (file.open(QIODevice::WriteOnly))
            file.write(data.data(), static_cast<qint64>(data.size()));
        file.close();
        form = std::make_unique<TForm1>(std::make_unique<SilentDialogs>());
    }
    ~StartedForm() {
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
    std::unique_ptr<TForm1> form;
};

} // namespace drill::testing
