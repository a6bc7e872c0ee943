#pragma once
// Ties widgets and menu entries to their captions in the game's caption table, so that a
// change of the interface texts shows at the next refresh.
#include <QAction>
#include <QButtonGroup>
#include <QVBoxLayout>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QString>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/game/game_state.h"

namespace qm::ui {

class Captions {
 public:
  explicit Captions(std::string window) : window_(std::move(window)) {}

  // A widget (label, button, group box, radio button) or action captioned by "Window.name".
  template <typename W>
  W* Bind(W* w, const std::string& name) {
    w->setObjectName(QString::fromStdString(name));
    QPointer<W> guard(w);
    entries_.push_back({window_ + "." + name, [guard](const QString& text) {
                          if (!guard) return;
                          if constexpr (std::is_base_of_v<QGroupBox, W>) {
                            guard->setTitle(text);
                          } else {
                            guard->setText(text);
                          }
                        }});
    return w;
  }
  QMenu* Menu(QMenuBar* bar, const std::string& name);
  QMenu* SubMenu(QMenu* parent, const std::string& name);
  QAction* Action(QWidget* parent, const std::string& name, const QKeySequence& key = {});

  void Apply(const Game& g) const;

 private:
  struct Entry {
    std::string key;
    std::function<void(const QString&)> set;
  };
  std::string window_;
  std::vector<Entry> entries_;
};

// A frame's option buttons "<prefix>0".."<prefix>count-1", captioned and numbered.
QButtonGroup* OptionButtons(QWidget* frame, QVBoxLayout* layout, Captions& captions,
                            const std::string& prefix, int count);

// Calls `chosen` with the id of the group's button that becomes the checked one, however
// that came about: a click, a key, or a screen reader's toggle (which clicks nothing). The
// window showing the game's state (its buttons' signals blocked) calls nothing.
void OnChosen(QButtonGroup* group, QObject* context, std::function<void(int)> chosen);

}  // namespace qm::ui
