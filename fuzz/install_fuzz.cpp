// A hostile puzzle file installed into the reference library: refused, or installed so that
// the next start finds a library with nothing to finish or repair.
#include "core/session/library_ops.h"
#include "library_world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qm::fuzz::FuzzWorld w(qm::fuzz::ReferenceLibrary());
  const std::filesystem::path from = qm::fuzz::Folder() / "A";
  std::filesystem::create_directories(from);
  qm::test::WriteBytes(from / "Hostile.puz", qm::fuzz::Input(data, size));
  w.StartAs("Fuzz");
  qm::session::ImportFolder(w.game, from.string());
  qm::session::ImportSelect(w.game, 0);
  w.ui.answers = {qm::Answer::Yes, qm::Answer::Yes};
  qm::session::ImportPuzzle(w.game);
  qm::fuzz::StartsAgainQuietly();
  return 0;
}
