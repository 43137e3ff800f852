#include "common/text.h"

namespace lexzell {
namespace {

// The code page is the first 256 characters of Unicode but for these 32 bytes. The five that it leaves
// unassigned stand for themselves, so that every byte of a file survives being read and written back.
constexpr char32_t kFirstSpecialByte = 0x80;
constexpr TextView kSpecialCharacters = U"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(kSpecialCharacters.size() == 32);

constexpr TextView kSpecialLowerCase = U"šœžÿ";
constexpr TextView kSpecialUpperCase = U"ŠŒŽŸ";

bool IsSpecialByte(char32_t code) {
  return code >= kFirstSpecialByte && code < kFirstSpecialByte + kSpecialCharacters.size();
}

}  // namespace

char32_t FromCodePage(char byte) {
  const char32_t code = static_cast<unsigned char>(byte);
  return IsSpecialByte(code) ? kSpecialCharacters[code - kFirstSpecialByte] : code;
}

std::optional<char> ToCodePage(char32_t character) {
  if (character <= 0xFF && !IsSpecialByte(character)) return static_cast<char>(character);
  const std::size_t place = kSpecialCharacters.find(character);
  if (place == TextView::npos) return std::nullopt;
  return static_cast<char>(kFirstSpecialByte + place);
}

bool IsControl(char32_t character) { return character < 0x20 || (character >= 0x7F && character < 0xA0); }

char32_t UpperCase(char32_t character) {
  const bool plain = character >= U'a' && character <= U'z';
  const bool accented = character >= U'à' && character <= U'þ' && character != U'÷';
  if (plain || accented) return character - (U'a' - U'A');
  const std::size_t place = kSpecialLowerCase.find(character);
  return place == TextView::npos ? character : kSpecialUpperCase[place];
}

Text UpperCase(TextView text) {
  Text upper(text);
  for (char32_t& character : upper) character = UpperCase(character);
  return upper;
}

Text Trimmed(TextView text) {
  while (text.ends_with(U' ')) text.remove_suffix(1);
  return Text(text);
}

}  // namespace lexzell
