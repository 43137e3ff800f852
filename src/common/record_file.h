// Files of fixed-length records, numbered from 1. Every failure is a FileError.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lexzell {

// Its text is for the player: it names the file and the cause.
class FileError : public std::runtime_error {
 public:
  FileError(std::string_view action, std::string_view file_name, std::string_view cause);
};

class RecordFile {
 public:
  enum class Access { kRead, kReadOrCreate, kUpdateOrCreate };

  static constexpr std::size_t kRecordsPerRead = 2048;

  RecordFile(std::string name, std::size_t record_length, Access access,
             std::size_t records_per_read = kRecordsPerRead);
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;
  ~RecordFile();

  // Whole records only: a damaged tail does not count.
  std::int64_t RecordCount() const;

  // The record's bytes, valid until the next call.
  std::string_view Read(std::int64_t number) {
    if (number < buffer_first_ || number >= buffer_end_) FillBuffer(number);
    return {buffer_.data() + static_cast<std::size_t>(number - buffer_first_) * record_length_,
            record_length_};
  }

  // Returns when the record is on the disk. After a failure the file is as it was before.
  void Write(std::int64_t number, std::string_view record);

  // Unlike the destructor, reports a failure.
  void Close();

 private:
  std::int64_t Length() const;
  std::int64_t OffsetOf(std::int64_t number) const;
  void FillBuffer(std::int64_t number);
  void ReadBytes(std::int64_t offset, std::size_t most, std::string& bytes) const;
  bool WriteBytes(std::int64_t offset, std::string_view bytes) const;
  [[noreturn]] void Fail(std::string_view action, int error) const;

  std::string name_;
  std::size_t record_length_;
  std::size_t records_per_read_;
  int descriptor_;
  std::string buffer_;  // holds the records from buffer_first_ up to, not including, buffer_end_
  std::int64_t buffer_first_ = 0;
  std::int64_t buffer_end_ = 0;
};

}  // namespace lexzell
