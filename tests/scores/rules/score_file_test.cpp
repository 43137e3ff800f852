/*
 * Runs the score file's functions on a real file in a scratch folder and compares the resulting
 * bytes with expected records. Failures come from three sources: wrapped system calls that report
 * an error on request, a limit on file length, and a link that cannot be opened. The fixture holds
 * the folder and the game state that the helpers fill in before they call the code.
 */
#include "scores/rules/score_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/types.h>

#include <cerrno>
#include <filesystem>

#include "common/record_file.h"
#include "support/files.h"

namespace {

// Names the wrapped call that is to report failure. It is global because the C wrappers have no
// other way to learn it.
std::string_view failing_call;

// The real call has already run by now, being an argument, so a "failed" close still frees its
// descriptor. Setting errno here, after that call, keeps the real call from overwriting it.
template <class Result>
Result UnlessFailing(std::string_view call, Result result) {
  if (call != failing_call) return result;
  errno = EIO;
  return -1;
}

}  // namespace

// The linker routes these calls through here, since nothing else makes them fail at will.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
ssize_t __real_pread(int file, void* bytes, size_t count, off_t offset);
int __real_fsync(int file);
int __real_close(int file);
ssize_t __wrap_pread(int file, void* bytes, size_t count, off_t offset) {
  return UnlessFailing("pread", __real_pread(file, bytes, count, offset));
}
int __wrap_fsync(int file) { return UnlessFailing("fsync", __real_fsync(file)); }
int __wrap_close(int file) { return UnlessFailing("close", __real_close(file)); }
}
// NOLINTEND(bugprone-reserved-identifier)

namespace lexzell {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

class ScoreFileTest : public testing::Test {
 protected:
  // Without this, the failure chosen by one test would carry over into the next.
  ~ScoreFileTest() override { failing_call = {}; }

  void Confirm(TextView name) {
    state_.PlayerName = name;
    EnsurePlayerRecord(state_);
  }

  std::optional<std::int32_t> Save(TextView name, int game_seconds, int total) {
    state_.PlayerName = name;
    return SaveGame(state_, PairFor(game_seconds), total);
  }

  static std::string File() { return ReadFile("localsco.dat"); }
  static void SetFile(const std::string& bytes) { WriteFile("localsco.dat", bytes); }
  static auto FailsWith(const char* text) { return ThrowsMessage<FileError>(StrEq(text)); }

  ScratchFolder folder_;
  GameState state_;
  // Eight different numbers, so that a write straying into this record, or a mix-up of its fields,
  // shows in the comparison.
  const std::string ann_ = ScoreRecord("Ann", {1, 2, 3, 4, 5, 6, 7, 8});
};

TEST_F(ScoreFileTest, EachNewNameGetsOneRecordInTheCodePage) {
  EXPECT_THAT(PlayerNames(state_), ElementsAre());
  EXPECT_FALSE(FileExists("localsco.dat"));

  // Case and a leading blank make a different player, while the repeated names add nothing: six
  // names give four records. The last name fills all 20 bytes, as its accented letter and its
  // apostrophe take one byte each.
  for (const TextView name :
       {U"Ann", U"ann", U" Ann", U"Zoë’s twenty letters", U"Ann", U"Zoë’s twenty letters"}) {
    Confirm(name);
  }
  // The first record is spelled out, 20 bytes of name and 32 of integers, so that the layout does
  // not rest on ScoreRecord alone.
  EXPECT_EQ(File(), "Ann" + std::string(17, ' ') + std::string(32, '\0') + ScoreRecord("ann") +
                        ScoreRecord(" Ann") + ScoreRecord("Zo\xEB\x92s twenty letters"));
  EXPECT_THAT(PlayerNames(state_), ElementsAre(U"Ann", U"ann", U" Ann", U"Zoë’s twenty letters"));
}

TEST_F(ScoreFileTest, EachKindOfGameHasItsOwnPair) {
  SetFile(ann_ + ScoreRecord("Bob"));
  Save(U"Bob", kTwoMinutes, 100);
  Save(U"Bob", kThreeMinutes, 200);
  // Four different bytes, so that a wrong byte order would show.
  Save(U"Bob", kFourMinutes, 0x01020304);
  Save(U"Bob", kGuessAllGame, 400);
  // The second game brings the average to (400 + 0) / 2 = 200.
  EXPECT_EQ(Save(U"Bob", kGuessAllGame, 0), 200);
  EXPECT_EQ(File(), ann_ + ScoreRecord("Bob", {100, 1, 200, 1, 0x01020304, 1, 200, 2}));
}

TEST_F(ScoreFileTest, EveryRecordOfThePlayerIsUpdatedAndTheLastOneReported) {
  SetFile(ScoreRecord("Bob", {100, 1}) + ann_ + ScoreRecord("Bob", {300, 1, -1, -2}));
  // The first record becomes (100 + 500) / 2 = 300 and the last (300 + 500) / 2 = 400, which is
  // the value returned. The pair of -1 and -2 belongs to another kind of game and stays.
  EXPECT_EQ(Save(U"Bob", kTwoMinutes, 500), 400);
  EXPECT_EQ(File(), ScoreRecord("Bob", {300, 2}) + ann_ + ScoreRecord("Bob", {400, 2, -1, -2}));
}

TEST_F(ScoreFileTest, ADamagedTailIsIgnoredAndThenWrittenOver) {
  // A record takes 52 bytes, so 1 and 51 are the shortest and longest tails that are not a whole
  // one.
  for (const std::size_t tail : {1U, 51U}) {
    SetFile(ann_ + std::string(tail, 'x'));
    EXPECT_THAT(PlayerNames(state_), ElementsAre(U"Ann"));
    Confirm(U"Bob");
    EXPECT_EQ(File(), ann_ + ScoreRecord("Bob"));
  }
}

TEST_F(ScoreFileTest, AWriteCutShortLeavesTheFileAsItWas) {
  const auto too_large = FailsWith("Could not write \"localsco.dat\": File too large.");
  for (const std::string& before : {ann_, ann_ + "damaged tail"}) {
    SetFile(before);
    // The new record would fill bytes 52 to 103, so the limit lets through only its first 28
    // bytes. These must be taken back, and a damaged tail restored.
    const FileSizeLimit limit(80);
    EXPECT_THAT([&] { Confirm(U"Bob"); }, too_large);
    EXPECT_EQ(File(), before);
  }

  // The limit falls between the new average and its count of games.
  SetFile(ann_ + ScoreRecord("Bob", {100, 1}));
  // 52 bytes of Ann's record, 20 of Bob's name and 4 of his average make 76.
  const FileSizeLimit limit(76);
  EXPECT_THAT([&] { Save(U"Bob", kTwoMinutes, 500); }, too_large);
  EXPECT_EQ(File(), ann_ + ScoreRecord("Bob", {100, 1}));
}

TEST_F(ScoreFileTest, AFailedReadFlushOrCloseIsReportedAndLosesNothing) {
  SetFile(ann_);
  failing_call = "pread";
  EXPECT_THAT([&] { Confirm(U"Bob"); }, FailsWith("Could not read \"localsco.dat\": Input/output error."));
  failing_call = "fsync";
  EXPECT_THAT([&] { Confirm(U"Bob"); }, FailsWith("Could not write \"localsco.dat\": Input/output error."));
  EXPECT_THROW(Save(U"Ann", kTwoMinutes, 500), FileError);
  EXPECT_EQ(File(), ann_);

  // Only the report is checked here; what the file holds after a failed close is left open.
  failing_call = "close";
  EXPECT_THAT([&] { Save(U"Ann", kTwoMinutes, 500); },
              FailsWith("Could not close \"localsco.dat\": Input/output error."));
}

TEST_F(ScoreFileTest, AFileThatCannotBeOpenedIsNotTakenForAMissingOne) {
  MakeUnopenable("localsco.dat");
  EXPECT_THAT([&] { PlayerNames(state_); },
              FailsWith("Could not open \"localsco.dat\": Too many levels of symbolic links."));
  EXPECT_THROW(Confirm(U"Bob"), FileError);
  // The link must still be there, neither replaced by a new file nor removed.
  EXPECT_TRUE(std::filesystem::is_symlink("localsco.dat"));
}

}  // namespace
}  // namespace lexzell
