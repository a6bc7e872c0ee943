#pragma once
// Every clue of the game in one word-wrapped, scrolling box; a click on a clue crosses it out
// (struck through and greyed) or brings it back.
#include <QPlainTextEdit>
#include <array>
#include <vector>

#include "core/game/game_state.h"

namespace qm::ui {

class ClueListView : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit ClueListView(QWidget* parent);

  // The clues in display order, each followed by a blank line, with the crossed-out ones
  // marked; nothing is redrawn when nothing changed.
  void Show(const std::vector<std::string>& clues, const std::array<bool, kClueSlots>& crossed);
  // The clue (display slot) whose text holds the point, in the viewport's coordinates; -1
  // for the blank lines between clues.
  int ClueAt(const QPoint& at) const;
  bool CrossedOut(int slot) const;

 signals:
  void clueClicked(int slot);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void Mark(int slot, bool crossed);

  std::vector<std::string> clues_;
  std::array<bool, kClueSlots> crossed_{};
  std::vector<int> firstBlock_;  // per clue: its first line in the document, and one past the last
  QPoint pressedAt_;
};

}  // namespace qm::ui
