#pragma once

#include <QByteArray>
#include <QString>
#include <string_view>

// The calculations and the window's description speak UTF-8; the toolkit speaks QString.

namespace kadenzo {

inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A view of UTF-8 bytes that the caller keeps alive.
inline std::string_view view(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

}  // namespace kadenzo
