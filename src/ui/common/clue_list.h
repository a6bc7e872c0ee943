#pragma once
// Every clue of the game in a scrolling list, one item a clue, word-wrapped, a blank line
// after each; a click on a clue (or Space or Return on the current one) crosses it out
// (struck through and greyed) or brings it back. Up and Down step clue by clue, so a screen
// reader reads the clues one at a time with their numbers.
#include <QListView>
#include <array>
#include <string>
#include <vector>

#include "core/game/game_state.h"

class QStandardItemModel;

namespace qm::ui {

class ClueListView : public QListView {
  Q_OBJECT
 public:
  explicit ClueListView(QWidget* parent);

  // The clues in display order, with the crossed-out ones marked; nothing is redrawn when
  // nothing changed.
  void Show(const std::vector<std::string>& clues, const std::array<bool, kClueSlots>& crossed);
  // The clue (display slot) whose text holds the point, in the viewport's coordinates; -1
  // for the blank lines between clues.
  int ClueAt(const QPoint& at) const;
  // Where the clue's text stands in the viewport (its blank line left out).
  QRect ClueRect(int slot) const;
  bool CrossedOut(int slot) const;
  // The clues (display slots) the explanation read now uses stand out, in the lit cell's
  // colour; the first is scrolled into sight.
  void Highlight(const std::vector<int>& used);
  bool Highlighted(int slot) const;
  int Count() const;
  QString ClueText(int slot) const;

 signals:
  void clueClicked(int slot);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  void Mark(int slot, bool crossed);
  // The height of the blank line after each clue.
  int Gap() const;

  QStandardItemModel* model_;
  std::vector<std::string> clues_;
  std::array<bool, kClueSlots> crossed_{};
  std::vector<int> highlighted_;
  QPoint pressedAt_;
};

}  // namespace qm::ui
