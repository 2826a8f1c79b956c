// The editor's speech tools in the real application on the private X server,
// driven with xdotool as a user drives them: a take whose microphone says five
// known sentences opens in the editor; "Generate captions" on the Captions tab
// writes caption lines of those words into "edit.json" and the button turns
// into "Regenerate captions"; "Remove" beside "Remove silences" on the Clean up
// tab cuts the long pauses between the sentences and nothing else, and turns
// into "Restore"; a transcription of a longer take shows its percent and stops
// at Cancel, or when the project's other take is opened, leaving the edit as it was.
#include "EditorTakeRows.h"
#include "EditorX11Support.h"
#include "LiveStudioX11.h"
#include "SpeechTake.h"

#include "app/editorui/EditorInspector.h"
#include "app/controls/ControlFont.h"
#include "app/editorui/EditorView.h"
#include "app/editorui/TakesList.h"
#include "app/root/TitleBar.h"
#include "editor/TakeAudio.h"
#include "inspector/ValueTexts.h"

#include "TextInShot.h"

namespace qv {
namespace {

using namespace livestudio;
using test::menuBand;

bool xdo(const std::vector<std::string>& arguments) { return run("xdotool", arguments, 30s); }

std::optional<EditDocument> savedEdit(const QString& folder) {
  QFile file(folder + QStringLiteral("/edit.json"));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return EditDocument::decode(file.readAll());
}

void keep(const QImage& shot, const char* name) {
  shot.save(artefactsDir() + QStringLiteral("/speech-%1.png").arg(QString::fromLatin1(name)));
}

int difference(const Rgb& a, const Rgb& b) { return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}); }

// The inspector column of a shot: its left edge and the top of its tab bar.
struct Column {
  int left = 0, top = 0;
};

Column inspectorColumn(const QImage& shot) {
  return {shot.width() - EditorView::inspectorWidth + 1, menuBand(shot) + TitleBar::barHeight};
}

// The horizontal spans of the tab titles in the inspector's tab bar: runs of
// columns holding text, apart by more than a word space.
std::vector<std::pair<int, int>> tabTitles(const QImage& shot) {
  const Column c = inspectorColumn(shot);
  const Rgb ground = shotPixel(shot, c.left + 4, c.top + 4);
  std::vector<std::pair<int, int>> spans;
  int lastInk = -100;
  for (int x = c.left + 4; x < shot.width() - 4; ++x) {
    bool ink = false;
    for (int y = c.top + 6; y < c.top + EditorInspector::barHeight - 6 && !ink; ++y)
      ink = difference(shotPixel(shot, x, y), ground) > 60;
    if (!ink) continue;
    if (x - lastInk > 7)
      spans.push_back({x, x});
    else
      spans.back().second = x;
    lastInk = x;
  }
  return spans;
}

// Boxes drawn in the inspector below its tab bar: horizontal runs of one
// colour at least `shortest` long that differ from the panel, as (left, right, y)
// of the first row each box is seen in.
struct Box {
  int left = 0, right = 0, y = 0;
  int middle() const { return (left + right) / 2; }
};

std::vector<Box> boxes(const QImage& shot, int shortest) {
  const Column c = inspectorColumn(shot);
  const Rgb ground = shotPixel(shot, shot.width() - 3, shot.height() - 10);
  std::vector<Box> found;
  for (int y = c.top + EditorInspector::barHeight + 4; y < shot.height() - 10; ++y) {
    int x = c.left + 2;
    while (x < shot.width() - 2) {
      const Rgb start = shotPixel(shot, x, y);
      int end = x;
      while (end + 1 < shot.width() - 2 && difference(shotPixel(shot, end + 1, y), start) <= 4) ++end;
      if (end - x + 1 >= shortest && difference(start, ground) > 12) {
        bool seen = false;
        for (const Box& b : found)
          seen = seen || (std::abs(b.left - x) <= 3 && std::abs(b.right - end) <= 3 && y - b.y < 40);
        if (!seen) found.push_back({x, end, y});
      }
      x = end + 1;
    }
  }
  return found;
}

// The Captions tab's one button on the left under the language row.
std::optional<Box> generateButton(const QImage& s) {
  const Column c = inspectorColumn(s);
  for (const Box& b : boxes(s, 50))
    if (b.left < c.left + 40 && b.right < s.width() - 40) return b;
  return std::nullopt;
}

class SpeechX11 : public LiveStudioX11 {
 protected:
  // The window's first shot showing the program, focused; its id in `window_`.
  QImage shown(StudioApp& app, std::string& last) {
    const QImage first = app.awaitShot([](const QImage& shot) { return showsProgram(shot) ? "" : "no program shown"; }, last);
    if (first.isNull() || !app.focus()) return {};
    window_ = test::windowNamed("Quorvane").value_or("");
    return first;
  }
  bool clickAt(int x, int y) {
    return xdo({"mousemove", "--window", window_, std::to_string(x), std::to_string(y), "click", "1"});
  }

  // The project's take open on the edit tab: the shot with the inspector's five tabs.
  QImage editTab(StudioApp& app, std::string& last);

  std::string window_;
};

TEST_F(SpeechX11, CaptionsAndSilenceCutsComeFromTheTakesSpeech) {
  HotkeyCenter::shared().unregisterAll();
  const test::SpeechTake& spoken = test::fiveSentenceTake();
  ASSERT_EQ(spoken.sentences.size(), 5u);
  QString take;
  StudioApp app({"QV_FILE_CAMERA=" + clip_.toStdString()}, std::nullopt, test::seedTake(spoken.folder, take));
  std::string last;
  const QImage first = shown(app, last);
  ASSERT_FALSE(first.isNull()) << last;
  const std::string& window = window_;

  // The edit tab opens the project's take: five tab titles over the inspector.
  const int tabY = menuBand(first) + TitleBar::barHeight / 2;
  QImage shot;
  for (int attempt = 0; attempt < 3 && shot.isNull(); ++attempt) {
    ASSERT_TRUE(clickAt(first.width() / 2, tabY));
    shot = app.awaitShot([](const QImage& s) { return tabTitles(s).size() == 5 ? "" : "no inspector tabs"; }, last, 20s);
  }
  keep(shot.isNull() ? app.shot() : shot, "opened");
  ASSERT_FALSE(shot.isNull()) << last;
  const auto tabs = tabTitles(shot);
  const int barY = inspectorColumn(shot).top + EditorInspector::barHeight / 2;

  // Captions: the one button on the left under the language row.
  ASSERT_TRUE(clickAt((tabs[3].first + tabs[3].second) / 2, barY));
  shot = app.awaitShot([](const QImage& s) { return generateButton(s) ? "" : "no Generate captions button"; }, last, 20s);
  keep(shot.isNull() ? app.shot() : shot, "captions-tab");
  ASSERT_FALSE(shot.isNull()) << last;
  const Box generate = *generateButton(shot);
  ASSERT_TRUE(clickAt(generate.middle(), generate.y + 8));

  // The lines land in the take's edit: the sentences' words, in short lines.
  std::optional<EditDocument> doc;
  ASSERT_TRUE(test::pollUntil([&] { return (doc = savedEdit(take)) && !doc->captions.empty(); }, 240s))
      << "no captions were saved";
  QStringList heard, said;
  for (const CaptionLine& line : doc->captions) {
    EXPECT_LE(line.text.size(), 42) << line.text.toStdString();
    heard << test::wordsOf(line.text);
  }
  for (const test::SpokenSentence& s : spoken.sentences) said << test::wordsOf(s.text);
  EXPECT_LE(test::wordErrorRate(said, heard), 0.4) << heard.join(u' ').toStdString();
  EXPECT_GE(doc->captions.size(), 4u) << "a line at least for each pause over 0.6 s";
  // The button now reads "Regenerate captions": wider than before.
  shot = app.awaitShot(
      [&](const QImage& s) {
        const auto b = generateButton(s);
        return b && b->right - b->left > generate.right - generate.left + 10 ? "" : "the button didn't change";
      },
      last, 20s);
  keep(shot.isNull() ? app.shot() : shot, "captioned");
  EXPECT_FALSE(shot.isNull()) << last;

  // Clean up: "Remove" at the end of the "Remove silences" row.
  ASSERT_TRUE(clickAt((tabs[2].first + tabs[2].second) / 2, barY));
  const auto removeButton = [&](const QImage& s) -> std::optional<Box> {
    for (const Box& b : boxes(s, 30))
      if (b.right > s.width() - 40 && b.left > inspectorColumn(s).left + 100) return b;
    return std::nullopt;
  };
  shot = app.awaitShot([&](const QImage& s) { return removeButton(s) ? "" : "no Remove button"; }, last, 20s);
  keep(shot.isNull() ? app.shot() : shot, "cleanup-tab");
  ASSERT_FALSE(shot.isNull()) << last;
  const Box remove = *removeButton(shot);
  ASSERT_TRUE(clickAt(remove.middle(), remove.y + 8));
  std::vector<CutRange> cuts;
  ASSERT_TRUE(test::pollUntil(
      [&] {
        cuts.clear();
        if (const auto d = savedEdit(take))
          for (const CutRange& c : d->cuts)
            if (c.reason == CutReason::silence) cuts.push_back(c);
        return !cuts.empty();
      },
      60s))
      << "no silence was cut";
  // The button now reads "Restore": its label is drawn anew.
  const QImage beforeCut = shot;
  const auto labelChanged = [&](const QImage& s) -> std::string {
    int changed = 0;
    for (int y = remove.y + 2; y < remove.y + 16; ++y)
      for (int x = remove.left + 2; x < remove.right - 2; ++x)
        changed += difference(shotPixel(s, x, y), shotPixel(beforeCut, x, y)) > 40;
    return changed > 10 ? "" : "the button's label didn't change";
  };
  shot = app.awaitShot(labelChanged, last, 20s);
  keep(shot.isNull() ? app.shot() : shot, "silences-cut");
  EXPECT_FALSE(shot.isNull()) << last;
  // The gaps of 1.0 s, 1.0 s of noise and 1.5 s between sentences 2 to 5, less 0.15 s a side.
  ASSERT_EQ(cuts.size(), 3u);
  for (size_t i = 0; i < cuts.size(); ++i) {
    const double gapStart = spoken.sentences[i + 1].end, gapEnd = spoken.sentences[i + 2].start;
    EXPECT_NEAR(cuts[i].start, gapStart + 0.15, 0.1) << i;
    EXPECT_NEAR(cuts[i].end, gapEnd - 0.15, 0.1) << i;
  }
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

// The project's take opened on the edit tab; the shot with the inspector's five tabs.
QImage openEditTab(StudioApp& app, const std::string& window, const QImage& first, std::string& last) {
  const int tabY = menuBand(first) + TitleBar::barHeight / 2;
  QImage shot;
  for (int attempt = 0; attempt < 3 && shot.isNull(); ++attempt) {
    if (!xdo({"mousemove", "--window", window, std::to_string(first.width() / 2), std::to_string(tabY), "click", "1"}))
      return {};
    shot = app.awaitShot([](const QImage& s) { return tabTitles(s).size() == 5 ? "" : "no inspector tabs"; }, last, 20s);
  }
  return shot;
}



QImage SpeechX11::editTab(StudioApp& app, std::string& last) {
  const QImage first = shown(app, last);
  return first.isNull() ? first : openEditTab(app, window_, first, last);
}

// The take's copy of its microphone was left damaged (cut half-way by a crash):
// "Clean up voice" on the Clean up tab makes the copy again from the take,
// renders the cleaned voice and switches it on, with no alert of FFmpeg's
// words; the cleaned voice is as loud as the recorded one.
TEST_F(SpeechX11, CleanUpVoiceOnADamagedMicrophoneCopyMakesItAgainAndKeepsTheLoudness) {
  HotkeyCenter::shared().unregisterAll();
  QString take;
  const auto seed = test::seedTake(test::fiveSentenceTake().folder, take);
  StudioApp app({"QV_FILE_CAMERA=" + clip_.toStdString()}, std::nullopt, [&](const QString& defaultsFile) {
    seed(defaultsFile);
    const auto mic = extractMic(take);
    ASSERT_TRUE(std::holds_alternative<QString>(mic));
    QFile cut(std::get<QString>(mic));
    ASSERT_TRUE(cut.open(QIODevice::ReadWrite));
    ASSERT_TRUE(cut.resize(cut.size() / 2));
  });
  std::string last;
  const QImage first = app.awaitShot([](const QImage& shot) { return showsProgram(shot) ? "" : "no program shown"; }, last);
  ASSERT_FALSE(first.isNull()) << last;
  ASSERT_TRUE(app.focus());
  const std::string window = *test::windowNamed("Quorvane");
  QImage shot = openEditTab(app, window, first, last);
  ASSERT_FALSE(shot.isNull()) << last;
  const auto tabs = tabTitles(shot);
  const int barY = inspectorColumn(shot).top + EditorInspector::barHeight / 2;
  ASSERT_TRUE(xdo({"mousemove", "--window", window, std::to_string((tabs[2].first + tabs[2].second) / 2),
                   std::to_string(barY), "click", "1"}));
  // "Remove" and "Find" at the right of the tab's first two rows, then the
  // switch under them: a short pill at the right edge.
  const auto cleanVoiceSwitch = [&](const QImage& s) -> std::optional<Box> {
    std::optional<int> first, last;
    for (const Box& b : boxes(s, 30))
      if (b.right > s.width() - 40 && b.left > inspectorColumn(s).left + 100 && (!first || b.y < *first + 150)) {
        if (!first) first = b.y;
        last = b.y;
      }
    if (!last || *last < *first + 20) return std::nullopt;
    for (const Box& b : boxes(s, 10))
      if (b.right > s.width() - 40 && b.right - b.left < 45 && b.y > *last + 10) return b;
    return std::nullopt;
  };
  shot = app.awaitShot([&](const QImage& s) { return cleanVoiceSwitch(s) ? "" : "no switch under the buttons"; }, last,
                       20s);
  keep(shot.isNull() ? app.shot() : shot, "cleanup-voice-tab");
  ASSERT_FALSE(shot.isNull()) << last;
  const Box toggle = *cleanVoiceSwitch(shot);
  ASSERT_TRUE(xdo({"mousemove", "--window", window, std::to_string(toggle.middle()), std::to_string(toggle.y + 6),
                   "click", "1"}));

  std::optional<EditDocument> doc;
  const bool on = test::pollUntil([&] { return (doc = savedEdit(take)) && doc->cleanVoice; }, 120s);
  keep(app.shot(), "cleanup-voice-on");
  std::string seen;
  while (const auto line = app.readLine(1s)) seen += *line + "\n";
  ASSERT_TRUE(on) << "the cleaned voice was never switched on; the program said:\n" << seen;
  EXPECT_EQ(seen.find("Invalid data"), std::string::npos) << seen;
  EXPECT_FALSE(test::windowNamed("Editor")) << "an alert is up";
  const QString mic = QDir(take).filePath(QStringLiteral("mic.m4a"));
  const QString clean = QDir(take).filePath(QStringLiteral("mic-clean.caf"));
  EXPECT_NEAR(double(test::decodedFrames(mic)), double(test::decodedFrames(QDir(take).filePath("program.mov"))), 2048)
      << "the copy was made again whole";
  EXPECT_EQ(test::decodedFrames(clean), test::decodedFrames(mic));
  const QString scratch = QDir(take).filePath(QStringLiteral("r128.txt"));
  const double recorded = test::integratedLoudness(mic, scratch), cleaned = test::integratedLoudness(clean, scratch);
  QFile::remove(scratch);
  std::printf("integrated loudness: recorded %.2f LUFS, cleaned %.2f LUFS\n", recorded, cleaned);
  EXPECT_NEAR(cleaned, recorded, 0.5);
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

// What changed in the transport row between two shots: runs of changed
// columns left of the Export button, apart by more than a word space.
std::vector<QRect> changedRuns(const QImage& before, const QImage& now, const QRect& row) {
  std::vector<QRect> runs;
  int lastChanged = -100;
  for (int x = row.left(); x <= row.right(); ++x) {
    QRect column;
    for (int y = row.top(); y <= row.bottom(); ++y)
      if (difference(shotPixel(now, x, y), shotPixel(before, x, y)) > 40) column |= QRect(x, y, 1, 1);
    if (column.isEmpty()) continue;
    if (x - lastChanged > 8)
      runs.push_back(column);
    else
      runs.back() |= column;
    lastChanged = x;
  }
  return runs;
}

// The whole percent `box` of the shot reads, as the bar writes it; none when
// no percent reads well there.
std::optional<int> percentIn(const QImage& shot, const QRect& box) {
  const QFont font = ControlFont{12, QFont::Normal, true}.font();
  std::optional<int> best;
  double bestMatch = 0.6;
  for (int n = 0; n < 100; ++n)
    if (const double m = textinshot::textMatch(shot, box, percentText(n / 100.0), font); m > bestMatch) {
      bestMatch = m;
      best = n;
    }
  return best;
}

// The Captions tab open, settled, with the pointer resting on its button: the
// button, the transport row the busy line comes into and a shot of it before.
struct ReadyToTranscribe {
  Box generate;
  QRect row;
  QImage before;
};

std::optional<ReadyToTranscribe> readyToTranscribe(StudioApp& app, const std::string& window, const QImage& opened,
                                                   std::string& last) {
  const auto tabs = tabTitles(opened);
  if (tabs.size() != 5) return std::nullopt;
  const int barY = inspectorColumn(opened).top + EditorInspector::barHeight / 2;
  if (!xdo({"mousemove", "--window", window, std::to_string((tabs[3].first + tabs[3].second) / 2), std::to_string(barY),
            "click", "1"}))
    return std::nullopt;
  std::optional<QRect> exportAt;
  const QImage shot = app.awaitShot(
      [&](const QImage& s) {
        if (!generateButton(s)) return "no Generate captions button";
        return (exportAt = editorx11::exportButton(s, editorx11::appearanceOf(s))) ? "" : "no Export button";
      },
      last, 20s);
  if (shot.isNull()) return std::nullopt;
  ReadyToTranscribe ready{*generateButton(shot), {}, {}};
  // The row the busy text comes into, between the take list and Export.
  ready.row = QRect(TakesList::listWidth + 4, exportAt->top() - 6, exportAt->left() - 20 - TakesList::listWidth,
                    exportAt->height() + 12);
  // Settled: the waveform read, the pointer over the button already.
  if (!xdo({"mousemove", "--window", window, std::to_string(ready.generate.middle()),
            std::to_string(ready.generate.y + 8)}))
    return std::nullopt;
  QThread::sleep(3);
  ready.before = app.shot();
  return ready;
}

// The shot once the busy line of a transcription reads in `ready`'s row with
// "Transcribing on" (a narrow window cuts it short at its end), a percent that
// took `moves` values (each in `percents`) and Cancel at the end (`cancel`).
QImage awaitBusyLine(StudioApp& app, const ReadyToTranscribe& ready, std::size_t moves, std::vector<int>& percents,
                     QRect& cancel, std::string& last) {
  const QFont busyFont = ControlFont{12}.font();
  const QString busy = QStringLiteral("Transcribing on");
  return app.awaitShot(
      [&](const QImage& s) -> std::string {
        const std::vector<QRect> runs = changedRuns(ready.before, s, ready.row);
        if (runs.size() < 3) return "no busy text with its percent and Cancel";
        if (textinshot::bestStartReading(s, ready.row, busy, busyFont) < 0.5) return "the busy text doesn't read";
        cancel = runs.back();
        const QRect percentBox = textinshot::inkBox(s, runs[runs.size() - 2].adjusted(-1, 0, 1, 0));
        const std::optional<int> percent = percentIn(s, percentBox);
        if (!percent) return "no percent before Cancel";
        if (percents.empty() || percents.back() != *percent) percents.push_back(*percent);
        return percents.size() >= moves ? "" : "the percent hasn't moved";
      },
      last, 120s);
}

QByteArray fileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A transcription of a long take under way shows how far it is in percent
// beside "Transcribing on this computer…" and a Cancel; Cancel takes the
// line away and leaves the take's edit without captions, as it was, and no alert.
TEST_F(SpeechX11, ATranscriptionShowsItsPercentAndCancelLeavesTheEditAsItWas) {
  HotkeyCenter::shared().unregisterAll();
  QString take;
  StudioApp app({"QV_FILE_CAMERA=" + clip_.toStdString()}, std::nullopt,
                test::seedTake(test::longSpokenTake().folder, take));
  std::string last;
  QImage shot = editTab(app, last);
  ASSERT_FALSE(shot.isNull()) << last;
  const std::string& window = window_;
  const std::optional<ReadyToTranscribe> ready = readyToTranscribe(app, window, shot, last);
  ASSERT_TRUE(ready) << last;
  keep(ready->before, "transcribe-before");
  const QByteArray editBefore = fileBytes(QDir(take).filePath(QStringLiteral("edit.json")));
  ASSERT_TRUE(clickAt(ready->generate.middle(), ready->generate.y + 8));

  // Under way: the busy text, a percent that rises, then Cancel at the end.
  std::vector<int> percents;
  QRect cancel;
  shot = awaitBusyLine(app, *ready, 3, percents, cancel, last);
  keep(shot.isNull() ? app.shot() : shot, "transcribe-running");
  ASSERT_FALSE(shot.isNull()) << last;
  EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end())) << "the percent went back";
  EXPECT_GT(cancel.width(), 30) << "Cancel is a button";

  ASSERT_TRUE(clickAt(cancel.center().x(), cancel.center().y()));
  shot = app.awaitShot(
      [&](const QImage& s) { return changedRuns(ready->before, s, ready->row).empty() ? "" : "the busy line is still there"; },
      last, 30s);
  keep(shot.isNull() ? app.shot() : shot, "transcribe-cancelled");
  ASSERT_FALSE(shot.isNull()) << last;
  // Nothing lands later either: no captions, no save, no alert.
  QThread::sleep(2);
  EXPECT_FALSE(test::windowNamed("Editor")) << "an alert is up";
  EXPECT_EQ(fileBytes(QDir(take).filePath(QStringLiteral("edit.json"))), editBefore) << "edit.json changed";
  if (const auto doc = savedEdit(take)) EXPECT_TRUE(doc->captions.empty());
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

// The project's other take opened from the take list while a transcription
// runs: the transcription stops, the other take's transport bar shows no
// percent or Cancel, no alert comes, and the first take's "edit.json" stays
// as it was.
TEST_F(SpeechX11, OpeningTheOtherTakeMidTranscriptionStopsItAndShowsNothingOfIt) {
  HotkeyCenter::shared().unregisterAll();
  QString one, two;
  const auto seed = test::seedTake(test::longSpokenTake().folder, one);
  StudioApp app({"QV_FILE_CAMERA=" + clip_.toStdString()}, std::nullopt, [&](const QString& defaultsFile) {
    seed(defaultsFile);
    two = test::copyTakeTo(test::longSpokenTake().folder, QFileInfo(one).dir().filePath(QStringLiteral("Take 2")));
  });
  std::string last;
  QImage shot = editTab(app, last);
  ASSERT_FALSE(shot.isNull()) << last;
  const std::string& window = window_;
  // The take the edit tab opened saves its edit; the other one is untouched.
  ASSERT_TRUE(test::pollUntil([&] { return savedEdit(one) || savedEdit(two); }, 20s)) << "no take was opened";
  const QString opened = savedEdit(one) ? one : two, other = opened == one ? two : one;
  ASSERT_FALSE(savedEdit(other));
  const std::optional<ReadyToTranscribe> ready = readyToTranscribe(app, window, shot, last);
  ASSERT_TRUE(ready) << last;
  const QByteArray editBefore = fileBytes(QDir(opened).filePath(QStringLiteral("edit.json")));
  ASSERT_FALSE(editBefore.isEmpty());
  ASSERT_TRUE(clickAt(ready->generate.middle(), ready->generate.y + 8));
  std::vector<int> percents;
  QRect cancel;
  shot = awaitBusyLine(app, *ready, 2, percents, cancel, last);
  keep(shot.isNull() ? app.shot() : shot, "other-take-running");
  ASSERT_FALSE(shot.isNull()) << last;

  // The other row of the list: the open one is drawn on a fill of its own.
  const int top = menuBand(shot) + TitleBar::barHeight;
  const QRect thumbs(12 + 9, top, 64, shot.height() - EditorTimeline::bandHeight - top);
  const std::vector<QPoint> rows = test::takeRowsIn(shot, thumbs);
  ASSERT_EQ(rows.size(), 2u);
  const Rgb list = shotPixel(shot, thumbs.left() - 5, thumbs.bottom() - 5);
  const bool firstIsOpen = difference(shotPixel(shot, thumbs.left() - 5, rows[0].y()), list) >
                           difference(shotPixel(shot, thumbs.left() - 5, rows[1].y()), list);
  const QPoint row = rows[firstIsOpen ? 1 : 0];
  ASSERT_TRUE(clickAt(row.x(), row.y()));
  ASSERT_TRUE(test::pollUntil([&] { return savedEdit(other).has_value(); }, 20s)) << "the other take didn't open";

  // At once nothing of the run shows, and nothing comes later.
  shot = app.awaitShot(
      [&](const QImage& s) { return changedRuns(ready->before, s, ready->row).empty() ? "" : "the busy line is still there"; },
      last, 5s);
  keep(shot.isNull() ? app.shot() : shot, "other-take-opened");
  ASSERT_FALSE(shot.isNull()) << last;
  QThread::sleep(3);
  const QImage later = app.shot();
  keep(later, "other-take-later");
  EXPECT_TRUE(changedRuns(ready->before, later, ready->row).empty()) << "a busy line came back";
  EXPECT_FALSE(test::windowNamed("Editor")) << "an alert is up";
  EXPECT_EQ(fileBytes(QDir(opened).filePath(QStringLiteral("edit.json"))), editBefore) << "the first take's edit.json changed";
  const std::optional<EditDocument> otherDoc = savedEdit(other);
  ASSERT_TRUE(otherDoc);
  EXPECT_TRUE(otherDoc->captions.empty()) << "captions landed in the other take";
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

// The take's screen recording was cut half-way (a crash while it was copied):
// the export from the edit tab finishes, and the editor says that
// "screen.mov" ended early and where, instead of a silent success.
TEST_F(SpeechX11, AnExportOfATakeWhoseScreenMovieIsCutSaysWhichSourceEndedEarly) {
  HotkeyCenter::shared().unregisterAll();
  QString take;
  const auto seed = test::seedTake(test::fiveSentenceTake().folder, take);
  StudioApp app({"QV_FILE_CAMERA=" + clip_.toStdString()}, std::nullopt, [&](const QString& defaultsFile) {
    seed(defaultsFile);
    QFile screen(QDir(take).filePath(QStringLiteral("screen.mov")));
    ASSERT_TRUE(screen.open(QIODevice::ReadWrite));
    ASSERT_TRUE(screen.resize(screen.size() / 2));
  });
  std::string last;
  const QImage first = app.awaitShot([](const QImage& shot) { return showsProgram(shot) ? "" : "no program shown"; }, last);
  ASSERT_FALSE(first.isNull()) << last;
  ASSERT_TRUE(app.focus());
  const std::string window = *test::windowNamed("Quorvane");
  ASSERT_FALSE(openEditTab(app, window, first, last).isNull()) << last;
  std::optional<QRect> exportAt;
  QImage shot = app.awaitShot(
      [&](const QImage& s) {
        return (exportAt = editorx11::exportButton(s, editorx11::appearanceOf(s))) ? "" : "no Export button";
      },
      last, 30s);
  keep(shot.isNull() ? app.shot() : shot, "cut-screen-editor");
  ASSERT_FALSE(shot.isNull()) << last;
  ASSERT_TRUE(xdo({"mousemove", "--window", window, std::to_string(exportAt->center().x()),
                   std::to_string(exportAt->center().y()), "click", "1"}));
  std::optional<std::string> sheet;
  ASSERT_TRUE(test::pollUntil([&] { return (sheet = test::windowNamed("Export")).has_value(); }, 20s));
  ASSERT_TRUE(xdo({"windowfocus", "--sync", *sheet}));
  ASSERT_TRUE(xdo({"key", "Return"}));

  std::string seen;
  const bool said = app.awaitLine(QStringLiteral("“screen.mov”"), 240s, seen).has_value();
  keep(app.shot(), "cut-screen-exported");
  ASSERT_TRUE(said) << "never named the cut screen movie; it said:\n" << seen;
  EXPECT_EQ(seen.find("camera.mov"), std::string::npos) << seen;
  const QDir exports(QDir(app.home()).filePath(QStringLiteral("Videos/Quorvane/Untitled/Exports")));
  EXPECT_EQ(exports.entryList({QStringLiteral("*.mp4")}, QDir::Files).size(), 1) << "the export itself finished";
  EXPECT_TRUE(test::pollUntil([] { return test::windowNamed("Editor").has_value(); }, 20s)) << "no alert on the window";
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

}  // namespace
}  // namespace qv
