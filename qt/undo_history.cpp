#include "qt/undo_history.hpp"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <deque>

namespace kadenzo {
namespace {

// Enough to step back through any edit a runner makes in a field of a few digits, and bounded
// for the fields without a limit, which may hold a pasted megabyte.
constexpr std::size_t maxSteps = 100;
constexpr qsizetype maxCharacters = qsizetype{1} << 22;

struct State {
    QString text;
    int cursor = 0;
    int selectionStart = -1;
    int selectionLength = 0;
};

class UndoHistory : public QObject {
public:
    explicit UndoHistory(QLineEdit* box) : QObject(box), box_(box), before_(now()) {
        box->installEventFilter(this);
        connect(box, &QLineEdit::textEdited, this, &UndoHistory::edited);
        connect(box, &QLineEdit::textChanged, this, &UndoHistory::changed);
        connect(box, &QLineEdit::cursorPositionChanged, this, [this] { before_ = now(); });
        connect(box, &QLineEdit::selectionChanged, this, [this] { before_ = now(); });
    }

protected:
    bool eventFilter(QObject* /*box*/, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress: {
                auto* key = static_cast<QKeyEvent*>(event);
                if (key->matches(QKeySequence::Undo)) {
                    step(undo_, redo_);
                    return true;
                }
                if (key->matches(QKeySequence::Redo)) {
                    step(redo_, undo_);
                    return true;
                }
                const QString text = key->text();
                const bool typed = !text.isEmpty() && text.front().isPrint() &&
                                   !(key->modifiers() & Qt::ControlModifier);
                typing_ = typing_ && typed;
                keyTyped_ = typed;
                return false;
            }
            case QEvent::MouseButtonPress:
                typing_ = keyTyped_ = false;
                return false;
            case QEvent::ContextMenu:
                typing_ = keyTyped_ = false;
                showContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
                return true;
            default:
                return false;
        }
    }

private:
    State now() const {
        return {.text = box_->text(),
                .cursor = box_->cursorPosition(),
                .selectionStart = box_->selectionStart(),
                .selectionLength = box_->selectionLength()};
    }

    // Characters typed one after another undo as one step, as in any text box.
    void edited() {
        edited_ = true;
        if (!(typing_ && keyTyped_)) {
            undo_.push_back(before_);
            trim();
        }
        redo_.clear();
        typing_ = keyTyped_;
        keyTyped_ = false;
    }

    // A text the program writes starts the record anew, as the toolkit's own setText does.
    void changed() {
        if (!edited_ && !restoring_) {
            undo_.clear();
            redo_.clear();
            typing_ = false;
        }
        edited_ = false;
        before_ = now();
    }

    void trim() {
        qsizetype characters = 0;
        for (const State& state : undo_) {
            characters += state.text.size();
        }
        while (undo_.size() > maxSteps || (undo_.size() > 1 && characters > maxCharacters)) {
            characters -= undo_.front().text.size();
            undo_.pop_front();
        }
    }

    void step(std::deque<State>& from, std::deque<State>& to) {
        typing_ = keyTyped_ = false;
        if (from.empty()) {
            return;
        }
        to.push_back(now());
        const State state = std::move(from.back());
        from.pop_back();
        restoring_ = true;
        box_->setText(state.text);
        restoring_ = false;
        if (state.selectionLength == 0) {
            box_->setCursorPosition(state.cursor);
        } else if (state.cursor == state.selectionStart) {
            box_->setSelection(state.selectionStart + state.selectionLength,
                               -state.selectionLength);
        } else {
            box_->setSelection(state.selectionStart, state.selectionLength);
        }
        before_ = now();
    }

    // The toolkit's menu, with its Undo and Redo taken from this record. They are known by the
    // keys they show after a tab, which they have in every version of the toolkit.
    void showContextMenu(const QPoint& where) {
        QMenu* menu = box_->createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        for (QAction* action : menu->actions()) {
            const bool undo = showsKeys(action, QKeySequence::Undo);
            if (!undo && !showsKeys(action, QKeySequence::Redo)) {
                continue;
            }
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            action->setEnabled(!(undo ? undo_ : redo_).empty());
            connect(action, &QAction::triggered, this,
                    [this, undo] { undo ? step(undo_, redo_) : step(redo_, undo_); });
        }
        menu->popup(where);
    }

    static bool showsKeys(const QAction* action, QKeySequence::StandardKey key) {
        return action->text().endsWith(u'\t' +
                                       QKeySequence(key).toString(QKeySequence::NativeText));
    }

    QLineEdit* box_;
    State before_;  // the box as it was before the edit now under way
    std::deque<State> undo_;
    std::deque<State> redo_;
    bool keyTyped_ = false;  // the key being handled types a character
    bool typing_ = false;    // the last step was typed characters, which more typing joins
    bool edited_ = false;
    bool restoring_ = false;
};

}  // namespace

void keepOwnUndoHistory(QLineEdit* textBox) {
    new UndoHistory(textBox);
}

}  // namespace kadenzo
