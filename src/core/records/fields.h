#pragma once
// Typed fixed-width fields of the game's binary record files.
// Texts in memory are Latin-1 byte strings, one byte per character, exactly as on disk.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qm::records {

using Bytes = std::vector<unsigned char>;

// Cuts or blank-pads a text to exactly `width` characters.
std::string FitText(std::string_view text, std::size_t width);

void PutText(Bytes& buf, std::size_t offset, std::size_t width, std::string_view text);
// The raw field, blanks kept (and zero bytes, where nothing was ever written).
std::string GetText(const Bytes& buf, std::size_t offset, std::size_t width);

void PutInt16(Bytes& buf, std::size_t offset, int value);
int GetInt16(const Bytes& buf, std::size_t offset);

void PutDouble(Bytes& buf, std::size_t offset, double value);
double GetDouble(const Bytes& buf, std::size_t offset);

// Blanks (and zero bytes) removed from both ends / from the right only.
std::string Trim(std::string_view text);
std::string TrimRight(std::string_view text);
// A letter in capitals: the Latin-1 letters too (e with an acute accent becomes E with one).
// The sharp s and y with a diaeresis have no capital in Latin-1 and stay as they are, as does
// every byte that is not a letter.
char UpperLetter(char c);
std::string Upper(std::string_view text);
// The same letters whatever their case.
bool SameLetters(std::string_view a, std::string_view b);

}  // namespace qm::records
