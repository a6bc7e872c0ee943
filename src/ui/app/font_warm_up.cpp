/*
 * Runs FcInit on a thread from construction until Finish joins it; a failed thread start leaves
 * nothing to join.
 */
#include "ui/app/font_warm_up.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace qm::ui {

FontWarmUp::FontWarmUp() {
  try {
    reader_ = std::thread([] { FcInit(); });
  } catch (const std::system_error&) {
  }
}

void FontWarmUp::Finish() {
  if (reader_.joinable()) reader_.join();
}

}  // namespace qm::ui
