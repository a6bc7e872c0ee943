#include "ui/help/about_window.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

#include "core/session/help_events.h"
#include "ui/app/game_icon.h"
#include "ui/common/widgets.h"
#include "ui/shell.h"

namespace qm::ui {

AboutWindow::AboutWindow(Shell& shell) : GameWindow(shell, WindowId::About, "About") {
  setObjectName(QStringLiteral("About"));
  // A small window of its own, out of the task bar; it blocks nothing.
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setWindowIcon(GameIcon(64));
  auto* layout = Body(kLightGrey);
  QWidget* central = centralWidget();

  auto* top = new QHBoxLayout;
  auto* icon = new QLabel(central);
  icon->setObjectName(QStringLiteral("Icon"));
  icon->setPixmap(GameIcon(64));
  icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  top->addWidget(icon, 0, Qt::AlignTop);
  auto* texts = new QVBoxLayout;
  texts->addWidget(captions_.Bind(BoldLabel(central, 16), "Title"));
  auto* credits = captions_.Bind(new QLabel(central), "Credits");
  credits->setWordWrap(true);
  texts->addWidget(credits);
  top->addLayout(texts, 1);
  layout->addLayout(top);

  auto* frame = captions_.Bind(new QGroupBox(central), "Contact");
  auto* frameLayout = new QVBoxLayout(frame);
  auto* contact = captions_.Bind(new QLabel(frame), "ContactLines");
  contact->setWordWrap(true);
  // Reached by Tab too, so that a screen reader reads it and the keyboard can copy it.
  contact->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  contact->setFocusPolicy(Qt::StrongFocus);
  frameLayout->addWidget(contact);
  layout->addWidget(frame);
  auto* close = captions_.Bind(new QPushButton(central), "Close");
  close->setDefault(true);
  layout->addWidget(close, 0, Qt::AlignRight);
  connect(close, &QPushButton::clicked, this, [this] { OnClose(); });
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, [this] { OnClose(); });
  resize(440, 260);
}

void AboutWindow::OnClose() {
  shell_.Run([](Game& g) { session::CloseAbout(g); });
}

}  // namespace qm::ui
