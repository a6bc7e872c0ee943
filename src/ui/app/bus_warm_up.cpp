#include "ui/app/bus_warm_up.h"

#include <QDBusConnection>

#include <system_error>

namespace qm::ui {

BusWarmUp::BusWarmUp() {
  try {
    // The same shared connection the toolkit asks for; without a thread, it connects itself.
    connector_ = std::thread([] { QDBusConnection::sessionBus(); });
  } catch (const std::system_error&) {
  }
}

BusWarmUp::~BusWarmUp() {
  if (connector_.joinable()) connector_.join();
}

}  // namespace qm::ui
