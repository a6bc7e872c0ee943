#pragma once
// The toolkit's link to screen readers connects to the desktop's message bus when the first
// control is named, which happens while the first window is being built and so before it can
// be shown. Where no bus is running, that connection even starts a helper program and waits
// for it. Connecting on a second thread as soon as the application exists takes the wait out
// of the way; the toolkit then finds the connection made (or waits only for what is left of it).
#include <thread>

namespace qm::ui {

class BusWarmUp {
 public:
  // Starts connecting; call once the application object exists.
  BusWarmUp();
  ~BusWarmUp();
  BusWarmUp(const BusWarmUp&) = delete;
  BusWarmUp& operator=(const BusWarmUp&) = delete;

 private:
  std::thread connector_;
};

}  // namespace qm::ui
