/*
 * Converts values to and from fixed-width fields of record buffers and gives the blank trimming
 * and Latin-1 case folding that names are compared with. Texts are cut or blank-padded, integers
 * are 16-bit two's complement low byte first, and doubles are their 8-byte bit pattern low byte
 * first. Each Put and Get expects the buffer to reach offset + width.
 */
#include "core/records/fields.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace qm::records {

std::string FitText(std::string_view text, std::size_t width) {
  // substr cuts a longer text and resize pads a shorter one with blanks: "Ann" at width 5 becomes
  // "Ann  ".
  std::string out(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

void PutText(Bytes& buf, std::size_t offset, std::size_t width, std::string_view text) {
  const std::string fitted = FitText(text, width);
  std::memcpy(buf.data() + offset, fitted.data(), width);
}

std::string GetText(const Bytes& buf, std::size_t offset, std::size_t width) {
  return std::string(reinterpret_cast<const char*>(buf.data()) + offset, width);
}

void PutInt16(Bytes& buf, std::size_t offset, int value) {
  // The int16 cast wraps values outside -32768..32767, so 40000 is stored as -25536, in bytes 0x40
  // then 0x9C.
  const auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
  buf[offset] = static_cast<unsigned char>(v & 0xFF);
  buf[offset + 1] = static_cast<unsigned char>(v >> 8);
}

int GetInt16(const Bytes& buf, std::size_t offset) {
  const auto v = static_cast<std::uint16_t>(buf[offset] | (buf[offset + 1] << 8));
  // The int16 cast sign-extends, so bytes FF FF read back as -1.
  return static_cast<std::int16_t>(v);
}

void PutDouble(Bytes& buf, std::size_t offset, double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  for (int i = 0; i < 8; ++i) buf[offset + i] = static_cast<unsigned char>(bits >> (8 * i));
}

double GetDouble(const Bytes& buf, std::size_t offset) {
  std::uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(buf[offset + i]) << (8 * i);
  return std::bit_cast<double>(bits);
}

namespace {
// Never-written parts of a record hold zero bytes; they read as blanks.
constexpr std::string_view kBlanks(" \0", 2);
}  // namespace

std::string Trim(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  // A text of nothing but blanks and zero bytes trims to "".
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kBlanks);
  return std::string(text.substr(first, last - first + 1));
}

std::string TrimRight(std::string_view text) {
  const auto last = text.find_last_not_of(kBlanks);
  if (last == std::string_view::npos) return {};
  return std::string(text.substr(0, last + 1));
}

char UpperLetter(char c) {
  const auto u = static_cast<unsigned char>(c);
  // In Latin-1 each small letter from a-grave to thorn stands 32 places after its capital;
  // the division sign stands among them.
  const bool small = (u >= 'a' && u <= 'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7);
  return small ? static_cast<char>(u - 0x20) : c;
}

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = UpperLetter(c);
  return out;
}

bool SameLetters(std::string_view a, std::string_view b) {
  // Texts of different lengths never match; otherwise each pair of bytes is compared after
  // UpperLetter, so the sharp s matches only itself.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return UpperLetter(x) == UpperLetter(y);
         });
}

}  // namespace qm::records
