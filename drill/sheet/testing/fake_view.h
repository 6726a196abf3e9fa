// SPDX-License-Identifier: GPL-3.0-or-later
// A sheet view that keeps what the logic shows, for tests without a window.
#pragma once

#include "sheet/sheet.h"

#include <array>
#include <string>

namespace drill::testing {

// Each box holds one text, as a window's box does; its entry is that text in another encoding,
// here marked "entry:" (nothing is nothing in both), so that an entry shown as text, or a text put
// back as an entry, shows.
struct FakeView : SheetView {
    static std::string asEntry(std::string_view text) {
        return text.empty() ? std::string() : "entry:" + std::string(text);
    }

    std::array<std::string, kSheetBoxes + 1> text;
    std::array<bool, kSheetBoxes + 1> visible{};
    std::array<BoxColour, kSheetBoxes + 1> colour{};
    std::array<std::string, kSheetBoxes + 1> note;
    std::string header1, header2, tense, variant, reveal, type = "Type";
    bool revealed = false;
    int verb = 0, tenseIndex = 0;
    bool secret = false;

    std::string boxText(int box) const override { return text[box]; }
    void setBoxText(int box, std::string_view t) override { text[box] = t; }
    std::string boxEntry(int box) const override { return asEntry(text[box]); }
    void setBoxEntry(int box, std::string_view e) override {
        if (e.empty() || e.starts_with("entry:"))
            text[box] = e.substr(e.empty() ? 0 : 6);
        else
            text[box] = "<not an entry: " + std::string(e) + ">";
    }
    void setBoxVisible(int box, bool v) override { visible[box] = v; }
    void setBoxColour(int box, BoxColour c) override { colour[box] = c; }
    void setAcceptedNote(int box, std::string_view form) override { note[box] = form; }
    void setHeaderLines(std::string_view l1, std::string_view l2) override {
        header1 = l1;
        header2 = l2;
    }
    void setTenseCaption(std::string_view c) override { tense = c; }
    void setVariantCaption(std::string_view d) override { variant = d; }
    std::string revealText() const override { return reveal; }
    void setRevealText(std::string_view t) override { reveal = t; }
    bool typePanelRevealed() const override { return revealed; }
    void setTypePanelRevealed(bool r) override { revealed = r; }
    std::string typeCaption() const override { return type; }
    void setTypeCaption(std::string_view c) override { type = c; }
    int verbPosition() const override { return verb; }
    int tensePosition() const override { return tenseIndex; }
    bool secretChecked() const override { return secret; }

    std::vector<int> visibleBoxes() const {
        std::vector<int> boxes;
        for (int k = 1; k <= kSheetBoxes; ++k)
            if (visible[k]) boxes.push_back(k);
        return boxes;
    }
};

} // namespace drill::testing
