// SPDX-License-Identifier: GPL-3.0-or-later
// The verb lookup by the first letters typed into the Alpha box.
#include "form1.h"

#include "catalogue/lookup.h"
#include "text/ansi.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace drill {

void TForm1::InitializeComboBoxes() {
    // The verb list was filled with exactly these entries, in this order.
    std::vector<std::string> entries = verbListEntries(verbLines);
    int position = lookupPosition(entries, toAnsi(AlphaEdit->text()), ComboBox1->currentIndex(),
                                  std::cref(lookupOrder));
    {
        // Selecting from code does not refill the sheet; the refill below does.
        QSignalBlocker blockVerbs(ComboBox1);
        ComboBox1->setCurrentIndex(position);
    }
    RefreshEBoxes();
}

void TForm1::setLookupLocale(const QLocale& locale) {
    lookupOrder = LocaleOrder(locale);
}

} // namespace drill
