/*
 * Reads and writes two-byte records by number, counted from 1, and checks how bad reads fail.
 */
#include "common/record_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/files.h"

namespace lexzell {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

TEST(RecordFileTest, ReadsInAnyOrderAcrossItsBufferAndSeesItsOwnWrites) {
  const ScratchFolder folder;
  WriteFile("file", "aabbccddeeX");
  RecordFile file("file", 2, RecordFile::Access::kUpdateOrCreate, 2);
  // Eleven bytes make five records of two; the odd X at the end does not count.
  EXPECT_EQ(file.RecordCount(), 5);
  std::string read;
  for (const int number : {2, 3, 4, 5, 1, 2}) read += file.Read(number);
  EXPECT_EQ(read, "bbccddeeaabb");

  file.Write(2, "BB");
  EXPECT_EQ(file.Read(2), "BB");
  EXPECT_THAT([&] { file.Read(6); },
              ThrowsMessage<FileError>(StrEq("Could not read \"file\": The file ends before record 6.")));
}

TEST(RecordFileTest, APipeInTheFilesPlaceFailsRatherThanBlocks) {
  const ScratchFolder folder;
  // Opening a pipe that nobody writes to would normally wait for a writer, and the test would
  // hang.
  ASSERT_EQ(mkfifo("pipe", 0600), 0);
  EXPECT_THROW(RecordFile("pipe", 2, RecordFile::Access::kRead).Read(1), FileError);
}

}  // namespace
}  // namespace lexzell
