#pragma once
#include <QCheckBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <array>

#include "ui/common/clue_list.h"
#include "ui/game_window.h"
#include "ui/play/spot_label.h"

namespace qm::ui {

// "Quillmere  - Puzzle": the clue strip, the answer grid and the choices, played with the
// mouse or the keyboard, and the "All Clues" panel beside them.
class PuzzleWindow : public GameWindow {
  Q_OBJECT
 public:
  explicit PuzzleWindow(Shell& shell);

 protected:
  void Refresh(const Game& g) override;
  void OnActivate() override;
  void OnMinimised(bool minimised) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  // A keyboard entry whose refusal is told in a note by the cursor.
  QAction* NotedCommand(const std::string& name, std::string (*operation)(Game&),
                        const QList<QKeySequence>& keys);
  // How each cell and box looks: its colour, lit when it would take the value in hand,
  // framed under the cursor.
  void ShowLooks(const Game& g);
  void ShowAllClues(const Game& g);
  // A puzzle of another shape gets the window it would open at.
  void FitToPuzzle(const PlayWindowState& p);
  SpotLabel* LabelAt(const PlaySpot& spot) const;
  // A value written smaller where it is too long for its cell.
  void FitValue(QLabel* label) const;
  QLabel* clue_;
  QScrollBar* cscroll_;
  std::array<QLabel*, 5> columns_{};
  std::array<QLabel*, 5> rowCaptions_{};
  std::array<QLabel*, 5> choiceCaptions_{};
  std::array<std::array<SpotLabel*, 5>, 5> answers_{};  // [category][position]
  std::array<std::array<SpotLabel*, 5>, 5> choices_{};  // [category][index]
  std::array<std::array<QCheckBox*, 5>, 5> markers_{};
  SpotLabel* hint_;
  QLabel* hintHelp_;
  QLabel* level_;
  QLineEdit* elapsed_;
  QDockWidget* allClues_;
  ClueListView* allCluesList_;
  QAction* allCluesAction_ = nullptr;
  // The positions and categories the window was last fitted to.
  std::array<bool, 5> fittedPositions_{};
  std::array<bool, 5> fittedCategories_{};
};

}  // namespace qm::ui
