/*
 * Reads and writes numbered records through a POSIX descriptor. Reads are served from a buffer of
 * consecutive records, which FillBuffer replaces when the wanted one lies outside it. Writes
 * bypass the buffer, and empty it when it holds the record being replaced. Failed system calls end
 * in Fail, which turns the error number into a FileError.
 */
#include "common/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <tuple>
#include <utility>

namespace lexzell {
namespace {

int Open(const std::string& name, RecordFile::Access access) {
  int flags = O_CLOEXEC | O_NONBLOCK;  // a pipe in the file's place must not block the program
  flags |= access == RecordFile::Access::kUpdateOrCreate ? O_RDWR : O_RDONLY;
  // Both creating modes turn a missing file into an empty one, even when it is opened only for
  // reading.
  if (access != RecordFile::Access::kRead) flags |= O_CREAT;
  return open(name.c_str(), flags, 0666);
}

}  // namespace

FileError::FileError(std::string_view action, std::string_view file_name, std::string_view cause)
    : std::runtime_error("Could not " + std::string(action) + " \"" + std::string(file_name) +
                         "\": " + std::string(cause) + ".") {}

RecordFile::RecordFile(std::string name, std::size_t record_length, Access access,
                       std::size_t records_per_read)
    : name_(std::move(name)),
      record_length_(record_length),
      records_per_read_(records_per_read),
      descriptor_(Open(name_, access)) {
  if (descriptor_ < 0) Fail("open", errno);
}

RecordFile::~RecordFile() {
  if (descriptor_ >= 0) close(descriptor_);
}

std::int64_t RecordFile::RecordCount() const { return Length() / static_cast<std::int64_t>(record_length_); }

void RecordFile::Write(std::int64_t number, std::string_view record) {
  const std::int64_t offset = OffsetOf(number);
  const std::int64_t old_length = Length();
  std::string old_bytes;
  // Saved for the undoing below. For a record past the end this comes back empty, and cutting the
  // file to its old length is then enough.
  ReadBytes(offset, record_length_, old_bytes);

  // An empty range makes the next Read fetch from the file again. Done before the write, so it
  // holds when the write throws too.
  if (number >= buffer_first_ && number < buffer_end_) buffer_end_ = buffer_first_;
  if (WriteBytes(offset, record) && fsync(descriptor_) == 0) return;

  // Part of the record may have been written. Undoing that needs no new space; should it fail all the
  // same, the first cause is still the one to tell.
  const int cause = errno;
  std::ignore = ftruncate(descriptor_, old_length);
  std::ignore = WriteBytes(offset, old_bytes);
  Fail("write", cause);
}

void RecordFile::Close() {
  // The member becomes -1 before the result is known, so the destructor cannot close the same
  // number again, which by then may belong to another file.
  if (close(std::exchange(descriptor_, -1)) != 0) Fail("close", errno);
}

std::int64_t RecordFile::Length() const {
  struct stat status{};
  if (fstat(descriptor_, &status) != 0) Fail("read", errno);
  // A directory can be opened for reading, so it is told apart here.
  if (S_ISDIR(status.st_mode)) Fail("read", EISDIR);
  return status.st_size;
}

std::int64_t RecordFile::OffsetOf(std::int64_t number) const {
  // With records of 8 bytes, record 3 starts at byte 16.
  return (number - 1) * static_cast<std::int64_t>(record_length_);
}

void RecordFile::FillBuffer(std::int64_t number) {
  // Set before reading, so that a failure leaves an empty range and not the old bounds around new
  // bytes.
  buffer_first_ = buffer_end_ = number;
  ReadBytes(OffsetOf(number), records_per_read_ * record_length_, buffer_);
  if (buffer_.size() < record_length_) {
    throw FileError("read", name_, "The file ends before record " + std::to_string(number));
  }
  buffer_end_ += static_cast<std::int64_t>(buffer_.size() / record_length_);
}

// One pread may give less than was asked, so this goes on until `most` bytes are in or the file
// ends. `bytes` then has the length really read.
void RecordFile::ReadBytes(std::int64_t offset, std::size_t most, std::string& bytes) const {
  bytes.resize(most);
  std::size_t filled = 0;
  while (filled < most) {
    const ssize_t count = pread(descriptor_, bytes.data() + filled, most - filled, offset);
    if (count < 0) Fail("read", errno);
    if (count == 0) break;
    filled += static_cast<std::size_t>(count);
    offset += count;
  }
  bytes.resize(filled);
}

// On false, errno still tells the cause, and part of the bytes may already be in the file.
bool RecordFile::WriteBytes(std::int64_t offset, std::string_view bytes) const {
  while (!bytes.empty()) {
    const ssize_t count = pwrite(descriptor_, bytes.data(), bytes.size(), offset);
    if (count < 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(count));
    offset += count;
  }
  return true;
}

void RecordFile::Fail(std::string_view action, int error) const {
  throw FileError(action, name_, std::generic_category().message(error));
}

}  // namespace lexzell
