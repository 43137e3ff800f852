// Texts in memory, and their one-byte-per-character form in files (code page Windows-1252).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lexzell {

// One element per character, so that lengths and positions count characters.
using Text = std::u32string;
using TextView = std::u32string_view;

// A text as it lies in a record: N bytes of the code page, padded with blanks.
template <std::size_t N>
using FixedText = std::array<char, N>;

char32_t FromCodePage(char byte);
std::optional<char> ToCodePage(char32_t character);

bool IsControl(char32_t character);

// Maps one character to one, the same in every locale. Only letters of the code page change.
char32_t UpperCase(char32_t character);
Text UpperCase(TextView text);

// The text without its trailing blanks.
Text Trimmed(TextView text);

template <std::size_t N>
Text ToText(const FixedText<N>& fixed) {
  Text text(N, U' ');
  std::transform(fixed.begin(), fixed.end(), text.begin(), FromCodePage);
  return text;
}

// Keeps the first N characters; one that the code page lacks becomes a question mark.
template <std::size_t N>
FixedText<N> ToFixedText(TextView text) {
  FixedText<N> fixed{};
  for (std::size_t i = 0; i < N; ++i) fixed[i] = i < text.size() ? ToCodePage(text[i]).value_or('?') : ' ';
  return fixed;
}

}  // namespace lexzell
