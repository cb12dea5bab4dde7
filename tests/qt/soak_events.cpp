/*
 * Generates random input for soak runs. `typed` draws one keystroke or inserted text from six
 * weighted groups. `randomText` builds either a padded, optionally signed number or a run of typed
 * characters. `megabyteText` builds one of four texts of about a megabyte, chosen by `which`
 * modulo 4. Every draw uses the caller's generator.
 */
#include "tests/qt/soak_events.hpp"

#include <QStringList>
#include <utility>

namespace kadenzo::soak {

Event keyEvent(EventKind kind, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    Event event;
    event.kind = kind;
    event.key = key;
    event.modifiers = modifiers;
    return event;
}

namespace {

// 1 << 20, that is 1,048,576 characters.
constexpr qsizetype megabyte = qsizetype{1} << 20;

// What a typed character is drawn from, and how often.
struct CharacterGroup {
    // Weights are relative: the six groups sum to 100, digits taking 50 of them.
    quint32 weight;
    Event (*make)(QRandomGenerator& random);
};

// A key press carrying its character as text, so the key and what it inserts agree.
Event typedKey(Qt::Key key, QChar character) {
    Event event = keyEvent(EventKind::Type, key);
    event.text = character;
    return event;
}

// Text with no key set, for characters that no single key here produces.
Event typedText(const QString& text) {
    Event event;
    event.kind = EventKind::Type;
    event.text = text;
    return event;
}

const std::array<CharacterGroup, 6> characterGroups{{
    {50,
     [](QRandomGenerator& random) {
         const int digit = static_cast<int>(random.bounded(10));
         return typedKey(static_cast<Qt::Key>(Qt::Key_0 + digit), QChar(u'0' + digit));
     }},
    {10,
     [](QRandomGenerator& random) {
         // Case is drawn apart from the letter, so the key stays Key_A to Key_Z for both cases.
         const int letter = static_cast<int>(random.bounded(26));
         return typedKey(static_cast<Qt::Key>(Qt::Key_A + letter),
                         QChar((random.bounded(2) ? u'a' : u'A') + letter));
     }},
    {10,
     [](QRandomGenerator& random) {
         // 'e' also appears among the letters, so it is drawn more often than any other letter.
         static const std::array<std::pair<Qt::Key, char16_t>, 5> signs{{{Qt::Key_Plus, u'+'},
                                                                         {Qt::Key_Minus, u'-'},
                                                                         {Qt::Key_Comma, u','},
                                                                         {Qt::Key_Period, u'.'},
                                                                         {Qt::Key_E, u'e'}}};
         const auto& [key, sign] = oneOf(random, signs);
         return typedKey(key, QChar(sign));
     }},
    {10, [](QRandomGenerator&) { return typedKey(Qt::Key_Space, u' '); }},
    {10,
     [](QRandomGenerator& random) {
         // The emoji and "e" with its combining accent are two UTF-16 units each, so one event can
         // add two characters.
         static const QStringList nonAscii{"é", "ß", "١", "٣", "€", "😀", "🏃", "\u00a0", "e\u0301"};
         return typedText(oneOf(random, nonAscii));
     }},
    {10,
     [](QRandomGenerator& random) {
         // NUL is built from QChar(0) because a string literal passed as const char* would end at
         // it.
         static const QStringList controlCharacters{
             "\x01", "\x07", "\x08", "\t", "\n", "\r", "\x1b", "\x7f", QString(QChar(0))};
         return typedText(oneOf(random, controlCharacters));
     }},
}};

}  // namespace

Event typed(QRandomGenerator& random) {
    return weighted(random, characterGroups).make(random);
}

QString randomText(QRandomGenerator& random, qsizetype longest) {
    QString text;
    // Half the time a short number: 0 to 2 blanks, a sign a third of the time, 1 to 4 digits, then
    // 0 to 2 blanks, such as " -07  ".
    if (random.bounded(2)) {
        text += QString(random.bounded(3), u' ');
        if (random.bounded(3) == 0) {
            text += random.bounded(2) ? u'-' : u'+';
        }
        const quint32 digits = 1 + random.bounded(4);
        for (quint32 i = 0; i < digits; ++i) {
            text += QChar(u'0' + random.bounded(10));
        }
        text += QString(random.bounded(3), u' ');
        return text;
    }
    // The target length runs from 0 to `longest` inclusive; a two-unit text can overshoot it by
    // one, and a length of 0 gives an empty text.
    const qsizetype length = random.bounded(static_cast<quint32>(longest) + 1);
    while (text.size() < length) {
        text += typed(random).text;
    }
    return text;
}

// Leading zeros before a speed, blanks around a tenths digit, a megabyte of digits, and one of
// characters of every kind.
QString megabyteText(QRandomGenerator& random, int which) {
    switch (which % 4) {
        case 0:
            // Exactly a megabyte in all: megabyte - 2 zeros followed by "12".
            return QString(megabyte - 2, u'0') + QStringLiteral("12");
        case 1:
            // megabyte / 2 blanks, the digit, then megabyte / 2 - 1 blanks, again exactly a
            // megabyte.
            return QString(megabyte / 2, u' ') + u'5' + QString(megabyte / 2 - 1, u' ');
        case 2: {
            QString digits(megabyte, u'0');
            for (QChar& c : digits) {
                c = QChar(u'0' + random.bounded(10));
            }
            return digits;
        }
        default: {
            QString text;
            text.reserve(megabyte + 8);
            // The loop can end one unit past a megabyte when the last text is two units, which the
            // reserve's slack of 8 covers.
            while (text.size() < megabyte) {
                text += typed(random).text;
            }
            return text;
        }
    }
}

}  // namespace kadenzo::soak
