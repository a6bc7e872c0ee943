#include "ui/help/about_window.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>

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
  contact_ = captions_.Bind(new QLabel(frame), "ContactLines");
  QLabel* contact = contact_;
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

void AboutWindow::Refresh(const Game&) {
  if (isVisible()) return;
  // Opened, the window is as wide as its longest contact line (an address broken in two is
  // misread) and as tall as its texts then take, in whatever font the desktop gives it: a
  // larger font grows the window rather than cutting its last lines off.
  const QRect lines =
      contact_->fontMetrics().boundingRect(QRect(), Qt::AlignLeft, contact_->text());
  contact_->setMinimumWidth(lines.width() + contact_->margin() * 2);
  QLayout* body = Contents()->layout();
  body->invalidate();
  const int width = std::max(440, body->totalMinimumSize().width());
  setMinimumSize(0, 0);
  resize(width, body->totalHeightForWidth(width));
  // Not narrower nor shorter by the player's hand either; a screen too small for it makes it
  // scroll instead.
  if (Contents() == centralWidget()) setMinimumSize(size());
}

void AboutWindow::OnClose() {
  shell_.Run([](Game& g) { session::CloseAbout(g); });
}

}  // namespace qm::ui
