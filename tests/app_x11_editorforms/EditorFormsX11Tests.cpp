// The editor inspector's forms in the real application on the private X
// server, driven with xdotool as a user drives them, over a take whose
// microphone says three sentences with two 1.5 s pauses between them:
// "Remove" on the Clean up tab cuts inside the pauses (hatched on the cut
// lane), "Restore" takes them away and one Ctrl+Z brings them back;
// "Generate captions" is disabled while the take is transcribed, then the
// lines, their count and "Regenerate captions" appear; typing into a picked
// caption line changes "edit.json", Return ends the edit without a line
// break and pasted line breaks become spaces; with "Show captions in video" on the
// stage shows the caption box in the style's box colour, and "Position"
// moves it up. A whole drag of a Look slider is one Ctrl+Z; the wheel over a
// Look menu nobody clicked scrolls the inspector and leaves the menu. A studio
// started in the C locale offers its take's caption language as English, never "C".
//
// Where a control lies comes from a second inspector in this process over a
// copy of the same take, laid out at the window's inspector size.
#include "EditorX11Support.h"
#include "PanelScroll.h"
#include "SpeechTake.h"
#include "TextInShot.h"

#include "app/controls/ControlFont.h"
#include "app/controls/SliderRow.h"
#include "app/controls/SwitchRow.h"
#include "app/editorui/CaptionStyleSection.h"
#include "app/editorui/CaptionsInspector.h"
#include "app/editorui/CleanupInspector.h"
#include "app/editorui/EditorInspector.h"
#include "app/editorui/EditorView.h"
#include "app/editorui/LookInspector.h"
#include "app/editorui/SelectionInspector.h"
#include "app/root/TitleBar.h"

#include "editor/EditorModel.h"
#include "takes/TakeFiles.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <map>

namespace qv {
namespace {

using namespace livestudio;
using namespace editorx11;

struct SpokenTake {
  QString folder;
  std::vector<test::SpokenSentence> sentences;
  double duration = 0;
};

// Three sentences, 1.5 s of silence between them; recorded once.
const SpokenTake& spokenTake() {
  static const SpokenTake take = [] {
    static QTemporaryDir home;
    SpokenTake made;
    made.folder = home.filePath(QStringLiteral("Project/Spoken"));
    const std::vector<float> mic = test::micTrack({{{}, 0.4},
                                                   {QStringLiteral("We want to go home."), 0},
                                                   {{}, 1.5},
                                                   {QStringLiteral("Where do you live?"), 0},
                                                   {{}, 1.5},
                                                   {QStringLiteral("I will see you tomorrow."), 0},
                                                   {{}, 0.3}},
                                                  &made.sentences);
    test::recordTake(made.folder, mic);
    made.duration = double(mic.size()) / test::micRate;
    return made;
  }();
  return take;
}

// The window's inspector laid out again in this process: the same take (a
// copy, so nothing is written into the window's) in an inspector of the
// window's inspector size, whose controls' places map onto the shot.
class MirrorInspector {
 public:
  MirrorInspector(const QString& scratch) : scratch_(scratch) {}

  void show(const QString& take, const QImage& shot, int bandTop, EditorInspectorTab tab,
            std::optional<int> pickCaption = std::nullopt) {
    inspector_.reset();
    QDir(scratch_).removeRecursively();
    test::copyTakeTo(take, scratch_);
    TakeSummary summary;
    summary.folder = scratch_;
    summary.name = QStringLiteral("Mirror");
    model_.open(summary);
    origin_ = QPoint(shot.width() - EditorView::inspectorWidth + 1, test::menuBand(shot) + TitleBar::barHeight);
    inspector_ = std::make_unique<EditorInspector>(model_, tab);
    inspector_->resize(EditorView::inspectorWidth - 1, bandTop - origin_.y());
    inspector_->show();
    if (pickCaption && model_.doc())
      model_.setSelection(EditorSelection{EditorSelection::Kind::caption, model_.doc()->captions.at(size_t(*pickCaption)).id});
    QApplication::processEvents();
  }
  // Where `widget`'s point at `fx`, `fy` of its size lies in the shot.
  QPoint at(const QWidget* widget, double fx = 0.5, double fy = 0.5) const {
    const QPoint inside(int(widget->width() * fx), int(widget->height() * fy));
    return origin_ + widget->mapTo(inspector_.get(), inside);
  }
  QRect rectOf(const QWidget* widget) const { return {at(widget, 0, 0), widget->size()}; }
  template <typename T>
  T* view() const {
    return dynamic_cast<T*>(inspector_->tabView());
  }
  QAbstractButton* tab(EditorInspectorTab t) const { return inspector_->tabButton(t); }
  EditorModel& model() { return model_; }

 private:
  QString scratch_;
  EditorModel model_;
  std::unique_ptr<EditorInspector> inspector_;
  QPoint origin_;
};

int luma(const Rgb& c) { return (299 * c.r + 587 * c.g + 114 * c.b) / 1000; }

// How far apart the lightest and darkest lumas inside `r` lie: a label's ink
// on its button, faint while the button is disabled, in either appearance.
int contrast(const QImage& shot, const QRect& r) {
  int least = 255, most = 0;
  for (int y = r.top() + 2; y < r.bottom() - 1; ++y)
    for (int x = r.left() + 2; x < r.right() - 1; ++x) {
      least = std::min(least, luma(shotPixel(shot, x, y)));
      most = std::max(most, luma(shotPixel(shot, x, y)));
    }
  return most - least;
}

// Pixels of `r` that differ between two shots by more than `by`.
int changedIn(const QImage& a, const QImage& b, const QRect& r, int by = 40) {
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += !shotPixel(a, x, y).near(shotPixel(b, x, y), by);
  return n;
}

// The changed pixels of `r` between two shots: how many, their mean row and their middle colour.
struct Changed {
  int count = 0;
  double meanY = 0;
  Rgb middle;
};
Changed changedPixels(const QImage& before, const QImage& after, const QRect& r) {
  Changed c;
  std::vector<int> lumas;
  std::vector<Rgb> colours;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (!shotPixel(before, x, y).near(shotPixel(after, x, y), 40)) {
        ++c.count;
        c.meanY += y;
        colours.push_back(shotPixel(after, x, y));
      }
  if (c.count) c.meanY /= c.count;
  if (!colours.empty()) {
    std::nth_element(colours.begin(), colours.begin() + colours.size() / 2, colours.end(),
                     [](const Rgb& a, const Rgb& b) { return luma(a) < luma(b); });
    c.middle = colours[colours.size() / 2];
  }
  return c;
}

class EditorFormsX11 : public LiveStudioX11 {
 protected:
  bool moveTo(QPoint p) { return xdo({"mousemove", "--window", window_, std::to_string(p.x()), std::to_string(p.y())}); }
  bool clickAt(QPoint p) { return moveTo(p) && xdo({"click", "1"}); }
  // Starts the studio on the spoken take, opens its Edit tab and lays out a
  // mirror of its Look tab beside it; null (with `last` saying why) otherwise.
  std::unique_ptr<StudioApp> startOnTheLookTab(QString& take, MirrorInspector& mirror, QImage& shot, TimelineSpot& spot,
                                               std::string& last) {
    HotkeyCenter::shared().unregisterAll();
    const SpokenTake& spoken = spokenTake();
    auto app = std::make_unique<StudioApp>(std::vector<std::string>{"QV_FILE_CAMERA=" + clip_.toStdString()},
                                           std::nullopt, test::seedTake(spoken.folder, take));
    shot = openEditTab(*app, spoken.duration, last);
    if (shot.isNull()) return nullptr;
    const std::optional<TimelineSpot> found = timelineIn(shot, spoken.duration);
    if (!found) {
      last = "no timeline";
      return nullptr;
    }
    spot = *found;
    mirror.show(take, shot, spot.bandTop, EditorInspectorTab::look);
    return app;
  }
  // Clicks the window's Look tab and waits until `row` of it has drawn; null when it never did.
  QImage showLookTab(StudioApp& app, MirrorInspector& mirror, const QRect& row, std::string& last) {
    const QImage onSelection = app.shot();
    if (!clickAt(mirror.at(mirror.tab(EditorInspectorTab::look)))) return {};
    return app.awaitShot([&](const QImage& s) { return changedIn(onSelection, s, row) > 40 ? "" : "no Look tab"; },
                         last, 20s);
  }
  bool dragTo(QPoint from, QPoint to) {
    if (!moveTo(from)) return false;
    QThread::msleep(100);
    if (!xdo({"mousedown", "1"})) return false;
    for (int s = 1; s <= 6; ++s) {
      if (!moveTo(from + (to - from) * s / 6)) return false;
      QThread::msleep(30);
    }
    return xdo({"mouseup", "1"});
  }
  // The window over the seeded take, then its edit tab opened: the shot once the
  // timeline band shows under the inspector; null, with the reason in `last`.
  QImage openEditTab(StudioApp& app, double duration, std::string& last) {
    const QImage first = app.awaitShot([](const QImage& s) { return showsProgram(s) ? "" : "no program shown"; }, last);
    if (first.isNull() || !app.focus()) return {};
    window_ = *test::windowNamed("Quorvane");
    QImage shot;
    for (int attempt = 0; attempt < 3 && shot.isNull(); ++attempt) {
      if (!clickAt({first.width() / 2, test::menuBand(first) + TitleBar::barHeight / 2})) return {};
      shot = app.awaitShot([&](const QImage& s) { return timelineIn(s, duration) ? "" : "no timeline"; }, last, 20s);
    }
    return shot;
  }
  std::string window_;
};

TEST_F(EditorFormsX11, CleanUpCaptionsAndTheirStyleWorkOnARecordedTake) {
  HotkeyCenter::shared().unregisterAll();
  const SpokenTake& spoken = spokenTake();
  ASSERT_EQ(spoken.sentences.size(), 3u);
  QString take;
  StudioApp app({"QV_FILE_CAMERA=" + clip_.toStdString()}, std::nullopt, test::seedTake(spoken.folder, take));
  std::string last;
  QImage shot = openEditTab(app, spoken.duration, last);
  ASSERT_FALSE(shot.isNull()) << last;
  const TimelineSpot spot = *timelineIn(shot, spoken.duration);
  MirrorInspector mirror(dir_->filePath(QStringLiteral("mirror")));

  // ---- Clean up: "Remove" cuts inside the two pauses ----------------------------
  mirror.show(take, shot, spot.bandTop, EditorInspectorTab::cleanup);
  ASSERT_TRUE(clickAt(mirror.at(mirror.tab(EditorInspectorTab::cleanup))));
  const QRect removeRect = mirror.rectOf(mirror.view<CleanupInspector>()->silenceButton());
  shot = app.awaitShot([&](const QImage& s) { return contrast(s, removeRect) > 120 ? "" : "no Remove button"; }, last, 20s);
  ASSERT_FALSE(shot.isNull()) << last;
  const QImage beforeCuts = shot;
  ASSERT_TRUE(clickAt(removeRect.center()));
  std::vector<CutRange> cuts;
  const auto silenceCuts = [&] {
    cuts.clear();
    if (const auto d = savedEdit(take))
      for (const CutRange& c : d->cuts)
        if (c.reason == CutReason::silence) cuts.push_back(c);
    return cuts.size();
  };
  ASSERT_TRUE(test::pollUntil([&] { return silenceCuts() > 0; }, 30s)) << "no silence was cut";
  ASSERT_EQ(cuts.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_GE(cuts[i].start, spoken.sentences[i].end) << i;
    EXPECT_LE(cuts[i].end, spoken.sentences[i + 1].start) << i;
    EXPECT_GT(cuts[i].end - cuts[i].start, 0.8) << i;
  }
  // Hatched on the cut lane in the middle of each cut, not between them.
  const int cutY = spot.laneY(TimelineLane::cuts);
  shot = app.awaitShot(
      [&](const QImage& s) {
        for (const CutRange& c : cuts) {
          const int x = int(spot.x((c.start + c.end) / 2));
          if (changedIn(beforeCuts, s, QRect(x - 6, cutY - 6, 12, 12), 3) < 20) return "a cut isn't drawn";
        }
        return "";
      },
      last, 20s);
  keep(shot.isNull() ? app.shot() : shot, "forms-silences-cut");
  ASSERT_FALSE(shot.isNull()) << last;
  const int between = int(spot.x((spoken.sentences[1].start + spoken.sentences[1].end) / 2));
  EXPECT_LT(changedIn(beforeCuts, shot, QRect(between - 6, cutY - 6, 12, 12), 3), 20) << "the sentence isn't cut";
  // "Restore" stands where "Remove" was: both cuts go, and one Ctrl+Z brings both back.
  ASSERT_TRUE(clickAt(removeRect.center()));
  ASSERT_TRUE(test::pollUntil([&] { return silenceCuts() == 0; }, 10s)) << "Restore left silence cuts";
  ASSERT_TRUE(xdo({"key", "--window", window_, "ctrl+z"}));
  ASSERT_TRUE(test::pollUntil([&] { return silenceCuts() == 2; }, 10s)) << "one undo didn't bring both cuts back";
  ASSERT_TRUE(xdo({"key", "--window", window_, "ctrl+shift+z"}));
  ASSERT_TRUE(test::pollUntil([&] { return silenceCuts() == 0; }, 10s));

  // ---- Captions: generated while the button waits ------------------------------
  mirror.show(take, shot, spot.bandTop, EditorInspectorTab::captions);
  ASSERT_TRUE(clickAt(mirror.at(mirror.tab(EditorInspectorTab::captions))));
  auto* captions = mirror.view<CaptionsInspector>();
  const QRect generateRect = mirror.rectOf(captions->generateButton());
  const QRect countRect = mirror.rectOf(captions->countLabel());
  shot = app.awaitShot([&](const QImage& s) { return contrast(s, generateRect) > 120 ? "" : "no Generate captions"; },
                       last, 20s);
  ASSERT_FALSE(shot.isNull()) << last;
  const QImage beforeCaptions = shot;
  const int enabledInk = contrast(shot, generateRect);
  ASSERT_TRUE(clickAt(generateRect.center()));
  // The transcription takes a second or two: shots back to back, without awaitShot's pause.
  bool disabled = false;
  for (int i = 0; i < 40 && !disabled; ++i) {
    shot = app.shot();
    disabled = !shot.isNull() && contrast(shot, generateRect) < enabledInk - 40;
  }
  keep(shot.isNull() ? app.shot() : shot, "forms-transcribing");
  EXPECT_TRUE(disabled) << "Generate captions stayed enabled while busy";
  std::optional<EditDocument> doc;
  ASSERT_TRUE(test::pollUntil([&] { return (doc = savedEdit(take)) && !doc->captions.empty(); }, 120s))
      << "no captions were saved";
  EXPECT_GE(doc->captions.size(), 3u) << "a line for each sentence at least";
  // The count sentence and the wider "Regenerate captions", enabled again.
  shot = app.awaitShot(
      [&](const QImage& s) {
        if (changedIn(beforeCaptions, s, countRect) < 5) return "the count didn't change";
        if (changedIn(beforeCaptions, s, generateRect.adjusted(generateRect.width(), 0, 40, 0)) < 5)
          return "the button didn't widen";
        return contrast(s, generateRect) > 120 ? "" : "the button is still disabled";
      },
      last, 20s);
  keep(shot.isNull() ? app.shot() : shot, "forms-captioned");
  ASSERT_FALSE(shot.isNull()) << last;

  // ---- The style: an opaque box, shown in the video at the first line ----------
  mirror.show(take, shot, spot.bandTop, EditorInspectorTab::captions);
  captions = mirror.view<CaptionsInspector>();
  const CaptionLine line = doc->captions.front();
  ASSERT_TRUE(clickAt({int(spot.x((line.start + line.end) / 2)), spot.rulerY()}));
  auto* opacity = mirror.view<CaptionsInspector>()->styleSection()->opacityRow();
  const QRect stage(240, test::menuBand(shot) + TitleBar::barHeight + 10, shot.width() - EditorView::inspectorWidth - 260,
                    spot.bandTop - 90 - test::menuBand(shot) - TitleBar::barHeight);
  ASSERT_TRUE(dragTo(mirror.at(opacity, 0.7), mirror.at(opacity, 0.995)));
  ASSERT_TRUE(test::pollUntil([&] { return (doc = savedEdit(take)) && doc->settings.captionStyle.backgroundOpacity == 1.0; }, 10s))
      << "the opacity didn't reach 100%";
  QThread::msleep(300);
  const QImage hidden = app.shot();
  ASSERT_TRUE(clickAt(mirror.at(captions->showSwitch())));
  ASSERT_TRUE(test::pollUntil([&] { return (doc = savedEdit(take)) && doc->showCaptions; }, 10s));
  const Rgb box = Rgb::of(doc->settings.captionStyle.backgroundHex);
  Changed low;
  shot = app.awaitShot(
      [&](const QImage& s) {
        low = changedPixels(hidden, s, stage);
        return low.count > 400 && low.middle.near(box, 24) ? "" : "no caption box in the box colour";
      },
      last, 20s);
  keep(shot.isNull() ? app.shot() : shot, "forms-caption-shown");
  ASSERT_FALSE(shot.isNull()) << last << " (" << low.count << " changed)";
  mirror.show(take, shot, spot.bandTop, EditorInspectorTab::captions);
  QWidget* position = nullptr;
  for (QWidget* w : mirror.view<CaptionsInspector>()->findChildren<QWidget*>())
    if (w->accessibleName() == QStringLiteral("Position")) position = w;
  ASSERT_NE(position, nullptr);
  ASSERT_TRUE(dragTo(mirror.at(position, 0.45), mirror.at(position, 0.995)));
  ASSERT_TRUE(test::pollUntil([&] { return (doc = savedEdit(take)) && doc->settings.captionStyle.position > 0.9; }, 10s));
  Changed high;
  shot = app.awaitShot(
      [&](const QImage& s) {
        high = changedPixels(hidden, s, stage);
        return high.count > 400 && high.meanY < low.meanY - 150 ? "" : "the caption box didn't move up";
      },
      last, 20s);
  keep(shot.isNull() ? app.shot() : shot, "forms-caption-moved");
  EXPECT_FALSE(shot.isNull()) << last << " (from row " << low.meanY << " to " << high.meanY << ")";

  // ---- A picked caption line takes what is typed ------------------------------
  ASSERT_TRUE(clickAt({int(spot.x((line.start + line.end) / 2)), spot.laneY(TimelineLane::captions)}));
  mirror.show(take, shot, spot.bandTop, EditorInspectorTab::selection, 0);
  QPlainTextEdit* field = mirror.view<SelectionInspector>()->captionField();
  ASSERT_NE(field, nullptr);
  QThread::msleep(300);
  ASSERT_TRUE(clickAt(mirror.at(field, 0.9)));
  ASSERT_TRUE(xdo({"key", "--window", window_, "End"}));
  ASSERT_TRUE(xdo({"type", "--window", window_, "--delay", "60", " ok"}));
  ASSERT_TRUE(test::pollUntil(
      [&] { return (doc = savedEdit(take)) && !doc->captions.empty() && doc->captions.front().text == line.text + " ok"; },
      10s))
      << "edit.json has " << (doc && !doc->captions.empty() ? doc->captions.front().text.toStdString() : "no line");
  // The line's text is one line: Return ends the edit and adds no line break;
  // what is typed then no longer goes into the line.
  ASSERT_TRUE(xdo({"key", "--window", window_, "Return"}));
  QThread::msleep(500);
  ASSERT_TRUE(xdo({"type", "--window", window_, "--delay", "60", "q"}));
  QThread::msleep(800);
  ASSERT_TRUE(test::pollUntil([&] { return (doc = savedEdit(take)) && !doc->captions.empty(); }, 10s));
  EXPECT_EQ(doc->captions.front().text, line.text + " ok") << "Return didn't end the edit, or changed the line";
  keep(app.shot(), "forms-caption-typed");

  // Text with line breaks pasted from the clipboard (Ctrl+V, as from another
  // program) becomes one line, each break a space.
  const QString pasted = dir_->filePath(QStringLiteral("pasted.txt"));
  {
    QFile file(pasted);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(" one\ntwo\r\nthree");
  }
  ASSERT_TRUE(run("xclip", {"-selection", "clipboard", "-i", pasted.toStdString()}, 10s));
  ASSERT_TRUE(clickAt(mirror.at(field, 0.9)));
  ASSERT_TRUE(xdo({"key", "--window", window_, "End", "ctrl+v"}));
  const QString joined = line.text + QStringLiteral(" ok one two three");
  EXPECT_TRUE(test::pollUntil(
      [&] { return (doc = savedEdit(take)) && !doc->captions.empty() && doc->captions.front().text == joined; }, 10s))
      << "edit.json has " << (doc && !doc->captions.empty() ? doc->captions.front().text.toStdString() : "no line");
  ASSERT_TRUE(xdo({"key", "--window", window_, "Return"}));
  keep(app.shot(), "forms-caption-pasted");
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

// How well the shown entry of a closed menu reads `text`: along the row
// through its middle, inside its frame (the window's menu may lie a little
// aside from the one laid out here).
double menuReads(const QImage& shot, const QRect& menu, const QString& text) {
  return textinshot::bestStartReading(shot, QRect(menu.left() - 60, menu.center().y() - 7, menu.width() + 60, 15), text,
                                      ControlFont{11}.font());
}

// Started with LC_ALL=C, a take recorded there offers its caption language as
// English: no entry of the Captions tab's language menu reads "C".
TEST_F(EditorFormsX11, InTheCLocaleTheCaptionLanguagesOfferEnglishAndNoC) {
  HotkeyCenter::shared().unregisterAll();
  StudioApp app({"QV_FILE_CAMERA=" + clip_.toStdString(), "LC_ALL=C", "LANG=C"});
  std::string last;
  ASSERT_FALSE(app.awaitShot([](const QImage& s) { return showsProgram(s) ? "" : "no program shown"; }, last).isNull())
      << last;
  ASSERT_TRUE(app.focus());
  ASSERT_TRUE(xdo({"key", "--clearmodifiers", "ctrl+shift+r"}));
  QStringList takes;
  ASSERT_TRUE(test::pollUntil([&] { return !(takes = test::takeFolders(app.home())).isEmpty(); }, 60s));
  QThread::sleep(2);
  ASSERT_TRUE(xdo({"key", "--clearmodifiers", "ctrl+shift+r"}));
  std::optional<TakeManifest> manifest;
  ASSERT_TRUE(test::pollUntil([&] { return (manifest = readTakeManifest(takes.front())).has_value(); }, 120s));
  const QString take = takes.front();
  QImage shot = openEditTab(app, manifest->duration, last);
  ASSERT_FALSE(shot.isNull()) << last;
  const TimelineSpot spot = *timelineIn(shot, manifest->duration);
  MirrorInspector mirror(dir_->filePath(QStringLiteral("mirror-c")));
  mirror.show(take, shot, spot.bandTop, EditorInspectorTab::captions);
  auto* captions = mirror.view<CaptionsInspector>();
  const QRect generateRect = mirror.rectOf(captions->generateButton());
  const QRect menu = mirror.rectOf(captions->languagePicker());
  ASSERT_TRUE(clickAt(mirror.at(mirror.tab(EditorInspectorTab::captions))));
  shot = app.awaitShot([&](const QImage& s) { return contrast(s, generateRect) > 120 ? "" : "no Captions tab"; }, last,
                       20s);
  ASSERT_FALSE(shot.isNull()) << last;

  // The take's language shows as English.
  const std::map<QString, QString> names{{QStringLiteral("en_US"), QStringLiteral("English (US)")},
                                         {QStringLiteral("pt_BR"), QString::fromUtf8("Português (Brasil)")},
                                         {QStringLiteral("es_ES"), QString::fromUtf8("Español")}};
  shot = app.awaitShot(
      [&](const QImage& s) {
        return menuReads(s, menu, names.at(QStringLiteral("en_US"))) > 0.7 ? "" : "the menu doesn't read English (US)";
      },
      last, 10s);
  keep(shot.isNull() ? app.shot() : shot, "forms-c-locale");
  EXPECT_FALSE(shot.isNull()) << last << ", it reads \"C\" " << menuReads(app.shot(), menu, QStringLiteral("C"));

  // Every entry, chosen in turn from the first with the keyboard: each one the
  // take keeps is a language named as such, never "C".
  ASSERT_TRUE(clickAt(menu.center()));
  QThread::msleep(500);
  ASSERT_TRUE(xdo({"key", "--window", window_, "Escape", "Home"}));
  QStringList codes;
  const auto keptCode = [&] {
    const std::optional<EditDocument> d = savedEdit(take);
    return d ? d->settings.captionLocale : manifest->settings.captionLocale;
  };
  for (int step = 0; step < 6; ++step) {
    QThread::msleep(600);
    const QString code = keptCode();
    if (codes.contains(code)) break;
    codes << code;
    SCOPED_TRACE(code.toStdString());
    shot = app.shot();
    // (Parts of other letters read as a "C" at half that.)
    EXPECT_LT(menuReads(shot, menu, QStringLiteral("C")), 0.7) << "an entry reads \"C\"";
    if (names.count(code)) {
      EXPECT_GT(menuReads(shot, menu, names.at(code)), 0.7) << "the entry isn't named " << names.at(code).toStdString();
    }
    ASSERT_TRUE(xdo({"key", "--window", window_, "Down"}));
  }
  EXPECT_EQ(codes, (QStringList{QStringLiteral("en_US"), QStringLiteral("pt_BR"), QStringLiteral("es_ES")}));
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

// A drag of the Look tab's "Camera size" slider passes many values on the way;
// one Ctrl+Z brings back the size from before the drag.
TEST_F(EditorFormsX11, OneUndoTakesBackAWholeSliderDrag) {
  QString take;
  QImage shot;
  TimelineSpot spot;
  std::string last;
  MirrorInspector mirror(dir_->filePath(QStringLiteral("mirror")));
  const std::unique_ptr<StudioApp> started = startOnTheLookTab(take, mirror, shot, spot, last);
  ASSERT_TRUE(started) << last;
  StudioApp& app = *started;
  QWidget* size = nullptr;
  for (QWidget* w : mirror.view<LookInspector>()->findChildren<QWidget*>())
    if (w->accessibleName() == QStringLiteral("Camera size")) size = w;
  ASSERT_NE(size, nullptr);
  const double before = mirror.model().doc()->settings.layoutParams().cameraSize;
  ASSERT_FALSE(showLookTab(app, mirror, mirror.rectOf(size), last).isNull()) << last;
  QThread::msleep(300);

  const auto savedSize = [&]() -> std::optional<double> {
    const std::optional<EditDocument> d = savedEdit(take);
    if (!d) return std::nullopt;
    return d->settings.layoutParams().cameraSize;
  };
  ASSERT_TRUE(dragTo(mirror.at(size, 0.4), mirror.at(size, 0.9)));
  ASSERT_TRUE(test::pollUntil([&] { return savedSize() && *savedSize() > before + 0.05; }, 10s))
      << "the drag stored no bigger camera (before " << before << ")";
  const double dragged = *savedSize();
  ASSERT_TRUE(xdo({"key", "--window", window_, "ctrl+z"}));
  EXPECT_TRUE(test::pollUntil([&] { return savedSize() == before; }, 10s))
      << "one Ctrl+Z left the size at " << savedSize().value_or(-1) << ", before the drag " << before << ", dragged "
      << dragged;
  ASSERT_TRUE(xdo({"key", "--window", window_, "ctrl+shift+z"}));
  EXPECT_TRUE(test::pollUntil([&] { return savedSize() == dragged; }, 10s)) << "redo didn't bring the whole drag back";
  keep(app.shot(), "forms-drag-undone");
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

// The wheel over the Look tab's "Camera position" menu, which nobody clicked:
// the editor's inspector scrolls under the pointer and the take keeps its corner.
TEST_F(EditorFormsX11, TheWheelOverAMenuScrollsTheInspectorAndLeavesTheMenu) {
  QString take;
  QImage shot;
  TimelineSpot spot;
  std::string last;
  MirrorInspector mirror(dir_->filePath(QStringLiteral("mirror")));
  const std::unique_ptr<StudioApp> started = startOnTheLookTab(take, mirror, shot, spot, last);
  ASSERT_TRUE(started) << last;
  StudioApp& app = *started;
  auto* menu = mirror.view<LookInspector>()->findChild<QComboBox*>(QStringLiteral("look.cameraPosition"));
  ASSERT_NE(menu, nullptr);
  const CameraCorner before = mirror.model().doc()->settings.layoutParams().cameraCorner;
  ASSERT_EQ(menu->currentIndex(), 0) << "a wheel down would find no next corner";
  shot = showLookTab(app, mirror, mirror.rectOf(menu), last);
  ASSERT_FALSE(shot.isNull()) << last;
  QThread::msleep(500);
  shot = app.shot();
  const QPoint at = mirror.at(menu);
  ASSERT_LT(at.y(), spot.bandTop - 20) << "the menu lies below the inspector's fold";
  ASSERT_TRUE(moveTo(at));
  QThread::msleep(300);
  ASSERT_TRUE(xdo({"click", "--repeat", "3", "--delay", "150", "5"}));
  // Scrolled: the form shows again higher up, the menu with it.
  const int top = test::menuBand(shot) + TitleBar::barHeight + 60;
  const QRect form(shot.width() - EditorView::inspectorWidth + 10, top, EditorView::inspectorWidth - 30,
                   spot.bandTop - top - 10);
  const auto scrolled = [&](const QImage& s) { return test::scrolledBy(shot, s, form, at.y()); };
  const QImage after =
      app.awaitShot([&](const QImage& s) { return scrolled(s) ? "" : "the inspector didn't scroll"; }, last, 20s);
  keep(after.isNull() ? app.shot() : after, "forms-wheel-scrolled");
  EXPECT_FALSE(after.isNull()) << last;
  QThread::msleep(800);
  const std::optional<EditDocument> saved = savedEdit(take);
  EXPECT_EQ(saved ? saved->settings.layoutParams().cameraCorner : before, before) << "the wheel changed the corner";
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

}  // namespace
}  // namespace qv
