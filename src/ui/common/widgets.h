#pragma once
// Small building blocks shared by the windows.
#include <QColor>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <string>

namespace qm::ui {

// Window colours.
inline const QColor kLightGrey(0xC0, 0xC0, 0xC0);
inline const QColor kDarkGrey(0x80, 0x80, 0x80);
inline const QColor kPink(0xFF, 0xC0, 0xCB);
inline const QColor kLightBlue(0xC0, 0xE0, 0xFF);

// The window's designed background colour, drawn as the contrast setting says.
void SetBackground(QWidget* w, const QColor& colour);
// The property that remembers a widget's designed background.
inline constexpr const char* kDesignedBackground = "quillmereBackground";

// A read-only text box.
QLineEdit* ReadOnlyBox(QWidget* parent, const char* name, int pointSize = 0);

// A horizontal or vertical line; `thick` for the heavy separators.
QFrame* Line(QWidget* parent, bool horizontal, bool thick = false, const QColor& colour = Qt::black);

QLabel* BoldLabel(QWidget* parent, int pointSize);
QLabel* SizedLabel(QWidget* parent, int pointSize);

// The game's files hold a byte for each character: one beyond Latin-1 would be stored as a
// question mark. A box that takes only the characters the files can hold refuses such a
// character as it is typed or pasted.
bool StorableCharacter(QChar c);
void StorableCharactersOnly(QLineEdit* box);

// Makes an editable drop-down's list mere suggestions: what is typed stays as typed, and
// the entries that start with it are offered in a popup until the player picks one. Return
// with the popup open acts on the box at once.
void SuggestOnly(QComboBox* box);

// A screen reader meets the box inside a list that takes typing, and the bars of a scrolled
// view, as objects of their own: each unnamed one takes the name of the control it is part of.
void NameInnerParts(const QList<QWidget*>& widgets);

// A box of a small answer grid, as a screen reader says it: its category, then its position
// (a number) or the value it stands beside.
QString AnswerBoxName(const std::string& category, const std::string& position);

}  // namespace qm::ui
