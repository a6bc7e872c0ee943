// A library journal left behind, whatever it holds, over the reference library: start-up
// writes it through or keeps it aside, and the next start has nothing more to do. The input is
// the journal without its closing checksum, which is added here, so that the fuzzer reaches
// what lies behind it.
#include <cstdint>

#include "library_world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string journal = qm::fuzz::Input(data, size);
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : journal) {
    h ^= c;
    h *= 1099511628211ull;
  }
  for (int i = 0; i < 8; ++i) journal += static_cast<char>((h >> (8 * i)) & 0xFF);
  qm::fuzz::Files files = qm::fuzz::ReferenceLibrary();
  files.emplace_back(qm::kLibraryJournalFile, journal);
  qm::fuzz::FuzzWorld w(files);
  qm::session::StartUp(w.game);
  qm::fuzz::StartsAgainQuietly();
  return 0;
}
