#pragma once
// The panel beside the logic grid that teaches a lesson, or keeps the game's explanations:
// a heading, the explanations to reread (one selected), the selected one's text and the mark
// it asks for, and the buttons the lesson offers now. A screen reader is told whenever the
// text changes.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <map>

#include "core/game/game_state.h"

namespace qm::ui {

class Shell;

class ExplainPanelView : public QWidget {
  Q_OBJECT
 public:
  ExplainPanelView(Shell& shell, QWidget* parent);

  void Show(const PanelState& panel);
  QLabel* text() const { return text_; }
  QPushButton* button(PanelOffer offer) const { return buttons_.at(offer); }
  // What screen readers were told at each change of the text, in order: what the panel
  // says, then the mark it asks for.
  const QStringList& announced() const { return announced_; }

 private:
  Shell& shell_;
  QLabel* heading_;
  QListWidget* lines_;
  QLabel* text_;
  QLabel* mark_;
  std::map<PanelOffer, QPushButton*> buttons_;
  int serial_ = -1;
  QStringList announced_;
};

}  // namespace qm::ui
