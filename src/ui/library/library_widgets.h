#pragma once
// What the library's windows share: their colours, and boxes that take the game's texts
// without disturbing what the author is typing.
#include <QColor>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <string>
#include <vector>

namespace qm::ui {

inline const QColor kLightOrange(0xFF, 0xE0, 0xC0);
inline const QColor kOrange(0xFF, 0xC0, 0x80);
inline const QColor kLightCyan(0xC0, 0xFF, 0xFF);

// The list's entries, replaced only when they differ.
void SyncItems(QComboBox* box, const std::vector<std::string>& items);
void SyncItems(QComboBox* box, const QStringList& items);
// The text, replaced only when it differs: a box being typed in keeps its cursor where the
// author left it, any other shows the text from its start.
void SyncText(QLineEdit* box, const std::string& text);
void SyncText(QComboBox* box, const std::string& text);
void SyncText(QPlainTextEdit* box, const std::string& text);

// A multi-line box that holds at most `limit` characters, as the game stores them, and only
// characters the files can hold.
void LimitLength(QPlainTextEdit* box, int limit);

// Gives the focus to the child named `control` of `window` when the game asks anew.
void FollowFocus(QWidget* window, int& seen, int serial, const std::string& control);

// An editable drop-down that keeps what is typed as typed (of the characters the files hold).
QComboBox* EditableList(QWidget* parent, const QString& name);

}  // namespace qm::ui
