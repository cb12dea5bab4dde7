// How a field's text shows in a failure message, and whether it is whole.
#pragma once

#include <QString>
#include <QStringList>

namespace kadenzo::soak {

// At most 24 characters in quotes, control characters as '?', and the code of every character
// outside ASCII's printable range.
QString shown(const QString& text);
QString shown(const QStringList& texts);
// No surrogate without its other half: every character is there in full.
bool isWhole(const QString& text);

}  // namespace kadenzo::soak
