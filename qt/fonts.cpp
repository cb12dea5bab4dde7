#include "qt/fonts.hpp"

#include <QFontDatabase>
#include <QStringList>

#include "form/window.hpp"
#include "qt/utf8_text.hpp"

namespace kadenzo {
namespace {

// "MS Sans Serif" is rarely installed outside Windows; Liberation Sans, a plain sans-serif face
// with Arial's widths, stands in for it, and after that any sans-serif face. A face that is not
// installed is left out: the toolkit would look for its substitutes for every font made.
const QStringList& faces() {
    static const QString face = toQString(fontFace);
    static const QStringList faces = QFontDatabase::hasFamily(face)
                                         ? QStringList{face, QStringLiteral("Liberation Sans")}
                                         : QStringList{QStringLiteral("Liberation Sans")};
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
