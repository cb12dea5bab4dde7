/*
 * Installs on a text box a validator that deletes each lone UTF-16 surrogate, keeps each high-low
 * pair, and always answers Acceptable; the box owns the validator as its Qt parent.
 */
#include "qt/whole_characters.hpp"

#include <QLineEdit>
#include <QValidator>

namespace kadenzo {
namespace {

// Drops every half of a character whose other half is not beside it.
class WholeCharacters : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int& position) const override {
        for (qsizetype i = 0; i < text.size();) {
            if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                i += 2;
            } else if (text[i].isSurrogate()) {
                text.remove(i, 1);
                // Only a removal before the caret moves it: with the caret at 3 and a lone half at
                // 1, the caret becomes 2.
                if (position > i) {
                    --position;
                }
            } else {
                ++i;
            }
        }
        return Acceptable;
    }
};

}  // namespace

void keepWholeCharacters(QLineEdit* textBox) {
    textBox->setValidator(new WholeCharacters(textBox));
}

}  // namespace kadenzo
