// Copy and Paste through the clipboard, the special characters and the keys of the boxes.
#include "window/form1.h"

namespace drill {

void TForm1::leftCopyClick() {}
void TForm1::leftPasteClick() {}
void TForm1::btnUmlautaClick() {}
void TForm1::btnUmlautoClick() {}
void TForm1::btnUmlautuClick() {}
void TForm1::btnSzetClick() {}
void TForm1::ReturnCursor() {}
void TForm1::KeyDown(int, Qt::KeyboardModifiers) {}
void TForm1::insertSpecialCharacter(char) {}

} // namespace drill
