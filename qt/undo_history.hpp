#pragma once

class QLineEdit;

namespace kadenzo {

// A text box undoes and redoes from a record of its own: each step restores the text, caret and
// selection exactly as they were. The toolkit's own record (Qt 6.4) can leave the caret past the
// text after a redo, after which a paste pads the text with blanks and passes the maximum length
// and an undo inserts characters nobody typed.
void keepOwnUndoHistory(QLineEdit* textBox);

}  // namespace kadenzo
