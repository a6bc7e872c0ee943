// Any bytes decode into every record layout without harm, and encode back to the same size;
// a journal the game accepts is exactly the one its encoder writes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/game/journal.h"

#include "core/records/fame_rec.h"
#include "core/records/library_recs.h"
#include "core/records/player_rec.h"
#include "core/records/saved_game_rec.h"

namespace {
template <typename Rec>
void Check(const qm::records::Bytes& bytes) {
  const Rec rec = Rec::Decode(bytes);
  if (rec.Encode().size() != Rec::kSize) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const qm::records::Bytes bytes(data, data + size);
  Check<qm::records::PlayerRec>(bytes);
  Check<qm::records::FameRec>(bytes);
  Check<qm::records::PuzzleSetRec>(bytes);
  Check<qm::records::ClueRec>(bytes);
  Check<qm::records::LogicRec>(bytes);
  Check<qm::records::SavedGameRec>(bytes);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto journal = qm::DecodeJournal(text)) {
    if (qm::EncodeJournal(*journal) != text) __builtin_trap();
  }
  return 0;
}
