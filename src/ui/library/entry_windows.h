#pragma once
// The editor's three entry windows: the clues, the introduction and the clue logic.
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <array>

#include "ui/game_window.h"

namespace qm::ui {

// "Quillmere - Enter Clues": the twelve clue texts.
class EnterCluesWindow : public GameWindow {
  Q_OBJECT
 public:
  explicit EnterCluesWindow(Shell& shell);

 protected:
  void Refresh(const Game& g) override;
  void OnClose() override;

 private:
  QLineEdit* name_;
  QComboBox* clueNo_;
  QPlainTextEdit* clue_;
  QScrollBar* scroll_;
};

// "Quillmere - Enter Introduction".
class EnterIntroWindow : public GameWindow {
  Q_OBJECT
 public:
  explicit EnterIntroWindow(Shell& shell);

 protected:
  void Refresh(const Game& g) override;
  void OnClose() override;

 private:
  QLineEdit* name_;
  QPlainTextEdit* intro_;
};

// "Enter Clue Logic": up to eight snippets restating a clue, for validation.
class EnterLogicWindow : public GameWindow {
  Q_OBJECT
 public:
  explicit EnterLogicWindow(Shell& shell);

 protected:
  void Refresh(const Game& g) override;
  void OnClose() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* name_;
  QComboBox* clueNo_;
  QScrollBar* scroll_;
  std::array<std::array<QComboBox*, 5>, kSnippetRows> rows_{};  // [row][field]
  int focusSerial_ = 0;
};

}  // namespace qm::ui
