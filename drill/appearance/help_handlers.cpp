// The help panel.
#include "window/form1.h"

namespace drill {

void TForm1::btnHelpClick() {}
void TForm1::ksoOfficeButton2Click() {}

} // namespace drill
