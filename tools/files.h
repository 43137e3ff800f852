// Reading and writing whole files. Every failure is a FileError.
#pragma once

#include <filesystem>
#include <span>
#include <string>

namespace lexzell {

struct OutputFile {
  std::filesystem::path path;
  std::string bytes;
};

std::string ReadWholeFile(const std::filesystem::path& path);

// Replaces no file until all of them have been written in full.
void WriteTogether(std::span<const OutputFile> files);

}  // namespace lexzell
