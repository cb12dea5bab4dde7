// The soak test's events, and the random keys and texts they carry: what needs nothing of the
// window.
#pragma once

#include <QPoint>
#include <QRandomGenerator>
#include <QString>
#include <array>
#include <cstddef>

namespace kadenzo::soak {

enum class EventKind {
    Type,
    Paste,
    Tab,
    ShiftTab,
    Enter,
    Escape,
    Backspace,
    Delete,
    CursorKey,
    ControlChord,
    Click,
    MegabytePaste,
};

struct Event {
    EventKind kind = EventKind::Type;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
    QString text;         // typed or pasted
    std::size_t row = 0;  // the control clicked, or the field of a megabyte paste
    QPoint point;         // where, in the window
};

Event keyEvent(EventKind kind, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// A row of `rows`, each as often as its weight says among the weights of all.
template <typename Row, std::size_t n>
const Row& weighted(QRandomGenerator& random, const std::array<Row, n>& rows) {
    quint32 total = 0;
    for (const Row& row : rows) {
        total += row.weight;
    }
    quint32 roll = random.bounded(total);
    auto row = rows.begin();
    while (roll >= row->weight) {
        roll -= row->weight;
        ++row;
    }
    return *row;
}

template <typename List>
const auto& oneOf(QRandomGenerator& random, const List& list) {
    return list[random.bounded(static_cast<quint32>(list.size()))];
}

// A character typed: with its key where it has one, a text of its own where not.
Event typed(QRandomGenerator& random);
// Half the time something a calculation may take for a number, else characters of every kind,
// up to `longest`.
QString randomText(QRandomGenerator& random, qsizetype longest);
// About a megabyte; `which` chooses the kind of text.
QString megabyteText(QRandomGenerator& random, int which);

}  // namespace kadenzo::soak
