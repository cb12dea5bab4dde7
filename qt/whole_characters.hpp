#pragma once

class QLineEdit;

namespace kadenzo {

// A text box with a maximum length keeps no half of a character that the limit cuts through: an
// emoji typed or pasted into the last place is dropped whole. The toolkit itself cuts a text at
// the maximum length in UTF-16 units and keeps the first half.
void keepWholeCharacters(QLineEdit* textBox);

}  // namespace kadenzo
