// Reading the builder's inputs and writing its outputs, above all when that fails.

#include "tools/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/record_file.h"
#include "support/files.h"
#include "tools/vocabulary.h"

namespace lexzell {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;
using ::testing::UnorderedElementsAre;

class BuilderFilesTest : public ::testing::Test {
 protected:
  fs::path FileHolding(const std::string& text) const {
    fs::path path = folder / "list.txt";
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // anyone reads it.
    std::ofstream(path) << text;
    return path;
  }

  // Must stay ahead of `folder`, since members are initialised in this order and `folder` takes
  // the current path after the scratch folder has been set up.
  const ScratchFolder scratch;
  const fs::path folder = fs::current_path();
};

TEST_F(BuilderFilesTest, CuratedListSkipsCommentsAndBlankLines) {
  // The small letters after # would be refused if the comment were not cut off first. The carriage
  // return counts as white space.
  EXPECT_THAT(ReadCuratedList(FileHolding("# A NOTE\n\nAA  AB\r\nINTRO # short for INTRODUCTION")),
              UnorderedElementsAre("AA", "AB", "INTRO"));
}

TEST_F(BuilderFilesTest, CuratedListRefusesWhatCouldNeverMatchAWord) {
  // In turn: small letters, one letter too few, nine letters, and a comma that sticks to its word.
  for (const std::string entry : {"intro", "A", "INTRODUCE", "AA,"}) {
    EXPECT_THAT([&] { ReadCuratedList(FileHolding(entry)); },
                ThrowsMessage<FileError>(AllOf(HasSubstr("list.txt"), HasSubstr('"' + entry + '"'))));
  }
}

TEST_F(BuilderFilesTest, MissingScowlListIsNamed) {
  EXPECT_THAT([&] { ReadScowl(folder); }, ThrowsMessage<FileError>(HasSubstr("english-words.10")));
}

TEST_F(BuilderFilesTest, FailedWriteLeavesEveryFileAsItWas) {
  const fs::path existing = FileHolding("old");
  // The first draft succeeds and the second cannot, as its folder does not exist.
  const std::vector<OutputFile> files{{existing, "new"}, {folder / "missing" / "second.dat", "new"}};
  EXPECT_THAT([&] { WriteTogether(files); }, ThrowsMessage<FileError>(HasSubstr("second.dat")));
  EXPECT_EQ(ReadWholeFile(existing), "old");
  // Only list.txt may remain; a second entry would be a leftover draft.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

}  // namespace
}  // namespace lexzell
