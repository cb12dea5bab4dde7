#include "qt/fonts.hpp"

#include <QFontDatabase>
#include <QStringList>

#include "form/window.hpp"
#include "qt/utf8_text.hpp"

namespace kadenzo {
namespace {

// The face, or where it is missing the face that stands in for it, and after that any sans-serif
// face. A face that is not installed is left out: the toolkit would look for its substitutes for
// every font made.
const QStringList& faces() {
    static const QString face = toQString(fontFace);
    static const QString standIn = toQString(standInFontFace);
    static const QStringList faces =
        QFontDatabase::hasFamily(face) ? QStringList{face, standIn} : QStringList{standIn};
    return faces;
}

}  // namespace

QFont qFontOf(FontSize size) {
    const Font defined = fontOf(size);
    QFont font;
    font.setFamilies(faces());
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(defined.points);
    font.setWeight(defined.bold ? QFont::Bold : QFont::Normal);
    return font;
}

}  // namespace kadenzo
