/*
 * Builds compositions from a recorded take and checks the samples that CompositionAudio mixes from
 * them. One test compares loudness at several track volumes, the other compares the sound after a
 * cut with the same moment of the uncut take. Each document starts as the take's default and is
 * changed before it is built.
 */
#include "RecordedTake.h"

#include "editor/CompositionAudio.h"
#include "editor/CompositionBuilder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace qv {
namespace {

double rms(const std::vector<float>& samples) {
  double sum = 0;
  for (float s : samples) sum += double(s) * s;
  return samples.empty() ? 0 : std::sqrt(sum / double(samples.size()));
}

// After a failed build the expectation is recorded and an empty composition returned, so the test
// goes on instead of throwing from std::get.
BuiltComposition built(const EditDocument& doc) {
  const TakeBundle take = test::bundleOf(test::recordedTakeFolder());
  auto result = buildComposition(take, doc);
  EXPECT_TRUE(std::holds_alternative<BuiltComposition>(result));
  return std::holds_alternative<BuiltComposition>(result) ? std::get<BuiltComposition>(result) : BuiltComposition{};
}

EditDocument defaultDocument() {
  const TakeBundle take = test::bundleOf(test::recordedTakeFolder());
  return EditDocument::makeDefault(take.manifest, take.events);
}

TEST(CompositionAudio, TheMixIsTheTracksAtTheirVolumes) {
  struct Row {
    const char* name;
    double mic, system;
  };
  // The recorder was fed the same sine on both tracks.
  std::optional<double> single;
  // The microphone row must stay first: its level becomes the reference for the others. Equal
  // sines add in amplitude, so "both" is expected at twice that level and half volume at half.
  for (const Row& row : {Row{"microphone alone", 1, 0}, Row{"system audio alone", 0, 1}, Row{"both", 1, 1},
                         Row{"the microphone at half", 0.5, 0}, Row{"silence", 0, 0}}) {
    SCOPED_TRACE(row.name);
    EditDocument doc = defaultDocument();
    doc.micVolume = row.mic;
    doc.systemVolume = row.system;
    CompositionAudio audio(built(doc));
    EXPECT_EQ(audio.length(), CompositionAudio::frameOf(secondsOf(built(doc).videoEnd)));
    const double level = rms(audio.mix(CompositionAudio::frameOf(0.5), 24000));
    if (!single) single = level;
    EXPECT_GT(*single, 0.05) << "the sine is there";
    EXPECT_NEAR(level, *single * (row.mic + row.system), 0.05 * *single + 1e-6);
  }
}

// The cut removes 0.5 s, so edited 1.2 s is compared with uncut 1.7 s, once by jumping there and
// once by reading from the start through the cut.
TEST(CompositionAudio, ReadingAcrossACutJoinsTheKeptSound) {
  EditDocument doc = defaultDocument();
  doc.systemVolume = 0;
  CompositionAudio whole(built(doc));
  doc.cuts = {CutRange{QUuid::createUuid(), 1.0, 1.5, CutReason::manual}};
  CompositionAudio cut(built(doc));
  // After the cut, edited 1.2 s is take 1.7 s: the same samples, in order or after a jump.
  const auto expected = whole.mix(CompositionAudio::frameOf(1.7), 4800);
  const auto jumped = cut.mix(CompositionAudio::frameOf(1.2), 4800);
  ASSERT_EQ(jumped.size(), expected.size());
  for (size_t i = 0; i < expected.size(); i += 97) EXPECT_NEAR(jumped[i], expected[i], 1e-4) << i;
  std::vector<float> onward;
  CompositionAudio again(built(doc));
  // Five pieces of 960 make the 4,800 compared, provided that frameOf(1.2) is a multiple of 960;
  // otherwise the collected part would start late.
  for (int64_t at = 0; at < CompositionAudio::frameOf(1.2) + 4800; at += 960) {
    const auto piece = again.mix(at, 960);
    if (at >= CompositionAudio::frameOf(1.2)) onward.insert(onward.end(), piece.begin(), piece.end());
  }
  ASSERT_EQ(onward.size(), expected.size());
  for (size_t i = 0; i < expected.size(); i += 97) EXPECT_NEAR(onward[i], expected[i], 1e-4) << i;
}

}  // namespace
}  // namespace qv
