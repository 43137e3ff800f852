// One draw on the word files of the working directory, buffered as in the game and, as the baseline, with
// one system call for each record. Every repetition draws another puzzle; both runs draw the same ones.

#include <benchmark/benchmark.h>

#include "game/rules/preparation.h"
#include "game/rules/word_files.h"

namespace lexzell {
namespace {

constexpr int kPuzzles = 501;

void Draw(benchmark::State& run, std::size_t records_per_read) {
  static GameState state;
  static int repetition = 0;
  const int record_number = 1 + (repetition++ % kPuzzles) * (kPuzzleRecords / kPuzzles);
  const ProgressReport ignore = [](int /*width*/) {};
  while (run.KeepRunning()) {
    if (!DrawPuzzle(state, GameKind::kTimed, record_number, ignore, records_per_read)) {
      run.SkipWithError("The puzzle is not playable.");
    }
  }
}

void OncePerPuzzle(benchmark::internal::Benchmark* benchmark) {
  benchmark->Iterations(1)->Repetitions(kPuzzles)->ReportAggregatesOnly()->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(Draw, buffered, RecordFile::kRecordsPerRead)->Apply(OncePerPuzzle);
BENCHMARK_CAPTURE(Draw, call_per_record, 1)->Apply(OncePerPuzzle);

}  // namespace
}  // namespace lexzell
