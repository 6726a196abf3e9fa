// Fonts of the window.
#include "window/form1.h"

namespace drill {

void TForm1::Showsplash() {}
void TForm1::ComboBox4Change() {}
void TForm1::FormFontChange() {}
void TForm1::FontSetStyle() {}
void TForm1::FontSetSize() {}
void TForm1::btnFontClick() {}

} // namespace drill
