/*
 * Renders field texts for failure messages: `shown` quotes at most the first 24 characters with
 * control characters masked, then adds their codes and a longer text's full length; the list
 * overload joins the renderings with commas. `isWhole` checks surrogate pairing.
 */
#include "tests/qt/shown_text.hpp"

namespace kadenzo::soak {

QString shown(const QString& text) {
    QString start = text.left(24);
    for (QChar& c : start) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
            c = u'?';  // a control character, listed by its code below
        }
    }
    // For a 30-character text this quotes the first 24 followed by "…" and later appends ", 30
    // characters".
    QString result = QStringLiteral("\"%1%2\"").arg(start, text.size() > 24 ? "…" : "");
    QStringList codes;
    // Codes come from the unmasked start, so a masked tab still lists as U+0009; DEL is both
    // masked and listed.
    for (QChar c : text.left(24)) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e) {
            codes << QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QChar(u'0')).toUpper();
        }
    }
    if (!codes.isEmpty()) {
        result += QStringLiteral(" (%1)").arg(codes.join(u' '));
    }
    if (text.size() > 24) {
        result += QStringLiteral(", %1 characters").arg(text.size());
    }
    return result;
}

QString shown(const QStringList& texts) {
    QStringList each;
    for (const QString& text : texts) {
        each << shown(text);
    }
    return each.join(u", ");
}

bool isWhole(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A high surrogate followed by a low one is a full pair, so the low half is skipped; any
        // other surrogate, including a high one at the very end, makes the text not whole.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
        } else if (text[i].isSurrogate()) {
            return false;
        }
    }
    return true;
}

}  // namespace kadenzo::soak
