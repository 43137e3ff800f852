/*
 * Reads files whole, and writes a group of them by way of drafts. WriteTogether first puts the
 * bytes of each file in a ".part" file beside its target, and starts renaming drafts over the
 * targets only when the last draft is complete. On a FileError it removes the drafts that are left
 * and passes the error on.
 */
#include "tools/files.h"

#include <cerrno>
#include <fstream>
#include <system_error>

#include "common/record_file.h"

namespace lexzell {
namespace {

namespace fs = std::filesystem;

std::string LastError() { return std::generic_category().message(errno); }

fs::path DraftOf(const OutputFile& file) { return file.path.string() + ".part"; }

void WriteDraft(const OutputFile& file) {
  std::ofstream stream(DraftOf(file), std::ios::binary);
  stream << file.bytes;
  // Closing flushes the buffer, so a full disk shows up in the check below.
  stream.close();
  if (!stream) throw FileError("write", file.path.string(), LastError());
}

void PublishDraft(const OutputFile& file) {
  std::error_code error;
  fs::rename(DraftOf(file), file.path, error);
  if (error) throw FileError("replace", file.path.string(), error.message());
}

}  // namespace

std::string ReadWholeFile(const fs::path& path) {
  std::error_code error;
  const auto length = fs::file_size(path, error);
  if (error) throw FileError("read", path.string(), error.message());

  std::string bytes(length, '\0');
  std::ifstream stream(path, std::ios::binary);
  stream.read(bytes.data(), std::ssize(bytes));
  if (!stream) throw FileError("read", path.string(), LastError());
  return bytes;
}

void WriteTogether(std::span<const OutputFile> files) {
  try {
    for (const OutputFile& file : files) WriteDraft(file);
    for (const OutputFile& file : files) PublishDraft(file);
  } catch (const FileError&) {
    // Some drafts may not exist. The error code keeps remove from throwing and hiding the first
    // error.
    std::error_code ignored;
    for (const OutputFile& file : files) fs::remove(DraftOf(file), ignored);
    throw;
  }
}

}  // namespace lexzell
