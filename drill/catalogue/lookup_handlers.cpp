// The verb lookup by the first letters typed into the Alpha box.
#include "window/form1.h"

namespace drill {

void TForm1::InitializeComboBoxes() {}

} // namespace drill
