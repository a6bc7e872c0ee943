/*
 * Records each captioned menu, submenu, action or button as a key "Window.name" plus a setter, so
 * that Apply can look every key up in the game's caption table and write its text. Widgets are
 * created with an empty caption, which the first Apply fills in. Each setter holds a QPointer, so
 * a widget deleted after it was bound is skipped rather than written to.
 */
#include "ui/common/captions.h"

#include "ui/common/text.h"

#include <QRadioButton>

namespace qm::ui {

QMenu* Captions::Menu(QMenuBar* bar, const std::string& name) {
  QMenu* menu = bar->addMenu(QString());
  menu->setObjectName(QString::fromStdString(name));
  // The guard becomes null once the menu is destroyed, so the setter below does nothing instead of
  // touching a freed menu.
  QPointer<QMenu> guard(menu);
  entries_.push_back({window_ + "." + name, [guard](const QString& text) {
                        if (guard) guard->setTitle(text);
                      }});
  return menu;
}

QMenu* Captions::SubMenu(QMenu* parent, const std::string& name) {
  QMenu* menu = parent->addMenu(QString());
  menu->setObjectName(QString::fromStdString(name));
  QPointer<QMenu> guard(menu);
  entries_.push_back({window_ + "." + name, [guard](const QString& text) {
                        if (guard) guard->setTitle(text);
                      }});
  return menu;
}

QAction* Captions::Action(QWidget* parent, const std::string& name, const QKeySequence& key) {
  auto* action = new QAction(parent);
  if (!key.isEmpty()) action->setShortcut(key);
  return Bind(action, name);
}

void Captions::Apply(const Game& g) const {
  for (const auto& e : entries_) e.set(Q(Caption(g, e.key)));
}

QButtonGroup* OptionButtons(QWidget* frame, QVBoxLayout* layout, Captions& captions,
                            const std::string& prefix, int count) {
  auto* group = new QButtonGroup(frame);
  for (int i = 0; i < count; ++i) {
    // Button i is named prefix plus i and gets group id i; for example, prefix "level" with count
    // 3 gives level0, level1 and level2 with ids 0 to 2, which OnChosen hands back.
    auto* button = captions.Bind(new QRadioButton(frame), prefix + std::to_string(i));
    group->addButton(button, i);
    layout->addWidget(button);
  }
  return group;
}

void OnChosen(QButtonGroup* group, QObject* context, std::function<void(int)> chosen) {
  for (QAbstractButton* button : group->buttons()) {
    // Toggled also fires for the button that loses the check; only the one turned on calls chosen,
    // so each change gives one call.
    QObject::connect(button, &QAbstractButton::toggled, context, [group, button, chosen](bool on) {
      if (on) chosen(group->id(button));
    });
  }
}

}  // namespace qm::ui
