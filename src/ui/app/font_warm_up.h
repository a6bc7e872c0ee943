#pragma once
// The font configuration is read before the first window can be drawn (about 7 ms of parsing
// the system's files), while connecting the application to the display is mostly waiting
// for the display's answers. Reading the configuration on a second thread meanwhile takes it
// out of the wait for the first window.
#include <thread>

namespace qm::ui {

class FontWarmUp {
 public:
  // Starts reading the configuration; without a thread, the toolkit reads it when it needs it.
  FontWarmUp();
  // Waits until the configuration is read: before the first text is laid out, so that the
  // toolkit never reads it a second time alongside.
  void Finish();
  ~FontWarmUp() { Finish(); }
  FontWarmUp(const FontWarmUp&) = delete;
  FontWarmUp& operator=(const FontWarmUp&) = delete;

 private:
  std::thread reader_;
};

}  // namespace qm::ui
