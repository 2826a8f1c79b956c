// Damaged take folders opened in the real application on the private X server
// as a user opens them: the Edit tab (the project's take opens) or the Library
// tab (every take is listed). One row per damage: a huge or non-finite number
// in a numeric field of "take.json", "events.json" or "edit.json", a FIFO in
// a file's place, a file cut in half, a value of the wrong type. For each the
// window must answer (an alert is dismissed, a tab switch repaints), say what
// is wrong, and leave every byte of the take's files as it was. And a partial
// export a killed run left behind goes at the next start.
#include "SpeechTake.h"
#include "StudioApp.h"
#include "support/TestSupport.h"

#include "app/controls/Palette.h"
#include "app/editorui/EditorTimeline.h"
#include "app/editorui/EditorView.h"
#include "app/editorui/TakesList.h"
#include "app/root/TitleBar.h"
#include "model/Appearance.h"
#include "takes/EditDocument.h"
#include "takes/TakeFiles.h"
#include "takes/TakeManifest.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <utime.h>

#include <cstdio>
#include <functional>
#include <map>

namespace qv {
namespace {

using namespace std::chrono_literals;
using test::menuBand;
using test::run;
using test::StudioApp;

// Another build of the program when QV_PROGRAM_UNDER_TEST names one (to see
// these rows fail on an older build); the build's own otherwise.
std::optional<QString> programUnderTest() {
  const QString named = qEnvironmentVariable("QV_PROGRAM_UNDER_TEST");
  return named.isEmpty() ? std::nullopt : std::optional<QString>(named);
}

bool xdo(const std::vector<std::string>& arguments) { return run("xdotool", arguments, 30s); }

void keep(const QImage& shot, const QString& name) {
  QDir().mkpath(QStringLiteral(QV_ARTEFACTS_DIR));
  shot.save(QStringLiteral(QV_ARTEFACTS_DIR "/damaged-%1.png").arg(name));
}

// A good take of one second, recorded once: screen, camera and program movies,
// three scene changes in its log and its default edit saved.
const QString& goodTake() {
  static const QString folder = [] {
    static QTemporaryDir home;
    const QString made = home.filePath(QStringLiteral("Good/Take 1"));
    test::recordTake(made, {});
    auto events = readTakeEvents(made).value_or(std::vector<TakeEvent>{});
    TakeEvent second(0.3, TakeEvent::Kind::scene), third(0.6, TakeEvent::Kind::scene);
    second.scene = StageScene::screenOnly;
    third.scene = StageScene::cameraOnly;
    events.push_back(second);
    events.push_back(third);
    EXPECT_FALSE(writeTakeEvents(made, events));
    const auto manifest = readTakeManifest(made);
    EXPECT_TRUE(manifest);
    if (manifest) EXPECT_FALSE(writeTakeEdit(made, EditDocument::makeDefault(*manifest, events)));
    return made;
  }();
  return folder;
}

// ---- damage -------------------------------------------------------------------------

using Json = nlohmann::json;

using test::bytesOf;

void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

// The value at `pointer` of the file's JSON replaced by `raw`, as written
// (so "1e999", which no JSON writer makes, can be put in).
std::function<void(const QString&)> number(const char* file, const char* pointer, const char* raw) {
  return [=](const QString& folder) {
    const QString path = folder + u'/' + QLatin1String(file);
    Json j = Json::parse(bytesOf(path).toStdString());
    j[Json::json_pointer(pointer)] = "@@here@@";
    QByteArray text = QByteArray::fromStdString(j.dump(2));
    text.replace("\"@@here@@\"", raw);
    writeBytes(path, text);
  };
}

// A member added to the list at `pointer` (the object given as JSON text).
std::function<void(const QString&)> appended(const char* file, const char* pointer, const char* element) {
  return [=](const QString& folder) {
    const QString path = folder + u'/' + QLatin1String(file);
    Json j = Json::parse(bytesOf(path).toStdString());
    j[Json::json_pointer(pointer)].push_back(Json::parse(element));
    writeBytes(path, QByteArray::fromStdString(j.dump(2)));
  };
}

// A fresh take, as the recorder leaves it: no edit yet, so nothing but the
// event log says where its scenes change.
std::function<void(const QString&)> fresh(std::function<void(const QString&)> damage) {
  return [damage](const QString& folder) {
    QFile::remove(folder + u'/' + kTakeEditFile);
    damage(folder);
  };
}

std::function<void(const QString&)> cutInHalf(const char* file) {
  return [=](const QString& folder) {
    const QString path = folder + u'/' + QLatin1String(file);
    const QByteArray whole = bytesOf(path);
    writeBytes(path, whole.left(whole.size() / 2));
  };
}

std::function<void(const QString&)> fifo(const char* file) {
  return [=](const QString& folder) {
    const QString path = folder + u'/' + QLatin1String(file);
    QFile::remove(path);
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
  };
}

// The take's movies gone (moved away, or never copied with it).
void noMovies(const QString& folder) {
  for (const char* movie : {"screen.mov", "camera.mov", "program.mov"})
    ASSERT_TRUE(QFile::remove(folder + u'/' + QLatin1String(movie))) << movie;
}

// What the take's folder holds, file by file: its bytes, or "fifo".
std::map<QString, QByteArray> contents(const QString& folder) {
  std::map<QString, QByteArray> out;
  QDirIterator it(folder, QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const QString name = QDir(folder).relativeFilePath(path);
    out[name] = it.fileInfo().isFile() ? bytesOf(path) : QByteArray("fifo");
  }
  return out;
}

// Every file there before is there after with the same bytes, but an edit
// that couldn't be read, which may have gone aside whole; and no edit was
// written. (The editor's own copy of the microphone may appear beside them.)
std::string overwritten(const std::map<QString, QByteArray>& before, std::map<QString, QByteArray> after) {
  std::string found;
  for (const auto& [name, bytes] : before) {
    auto same = after.find(name);
    if (same == after.end() && name == kTakeEditFile)
      same = std::find_if(after.begin(), after.end(), [&](const auto& entry) {
        return entry.first.startsWith(QStringLiteral("edit")) && entry.first != name && entry.second == bytes;
      });
    if (same == after.end() || same->second != bytes) found += name.toStdString() + " changed; ";
    if (same != after.end()) after.erase(same);
  }
  if (after.count(kTakeEditFile)) found += "edit.json was written; ";
  return found;
}

// ---- the window ---------------------------------------------------------------------

struct Row {
  const char* name;
  std::function<void(const QString& folder)> damage;
  const char* said;      // words the sentence holds
  bool library = false;  // the take can't be opened: the library names it
  bool onStage = false;  // the sentence stays on the stage once its alert is gone
};

// Pixels of light words on the editor's black stage: between the take list and
// the inspector, under the title bar and over the transport bar.
int stageWords(const QImage& shot) {
  const QColor ink(0xEC, 0xEE, 0xF2);
  int n = 0;
  for (int y = menuBand(shot) + TitleBar::barHeight + 40; y < shot.height() - EditorTimeline::bandHeight - 80; ++y)
    for (int x = TakesList::listWidth + 30; x < shot.width() - EditorView::inspectorWidth - 30; ++x) {
      const QColor p = shot.pixelColor(x, y);
      n += std::abs(p.red() - ink.red()) < 40 && std::abs(p.green() - ink.green()) < 40 &&
           std::abs(p.blue() - ink.blue()) < 40;
    }
  return n;
}


// Pixels of the library's note in either appearance.
int notePixels(const QImage& shot) {
  int n = 0;
  for (Appearance a : {Appearance::light, Appearance::dark}) {
    const QColor ink = Palette::redText.resolve(a);
    for (int y = 0; y < shot.height() / 3; ++y)
      for (int x = 0; x < shot.width(); ++x) {
        const QColor p = shot.pixelColor(x, y);
        n += std::abs(p.red() - ink.red()) < 24 && std::abs(p.green() - ink.green()) < 24 &&
             std::abs(p.blue() - ink.blue()) < 24;
      }
  }
  return n;
}

class DamagedTakesX11 : public ::testing::TestWithParam<Row> {};

TEST_P(DamagedTakesX11, TheWindowAnswersSaysWhatIsWrongAndWritesNothing) {
  const Row& row = GetParam();
  ASSERT_FALSE(goodTake().isEmpty());
  QTemporaryDir scratch;
  const QString clip = scratch.filePath(QStringLiteral("camera.mp4"));
  ASSERT_TRUE(test::makeCameraClip(clip, "808080"));
  QString take;
  std::map<QString, QByteArray> before;
  const auto seed = test::seedTake(goodTake(), take);
  StudioApp app({"QV_FILE_CAMERA=" + clip.toStdString()}, std::nullopt, [&](const QString& defaultsFile) {
    seed(defaultsFile);
    row.damage(take);
    before = contents(take);
  }, programUnderTest());
  std::string last;
  const QImage first = app.awaitShot(
      [](const QImage& shot) { return shot.width() > 1000 && menuBand(shot) < 100 ? "" : "no painted window"; }, last);
  ASSERT_FALSE(first.isNull()) << last;
  ASSERT_TRUE(app.focus());
  const std::string window = *test::windowNamed("Quorvane");
  const int tabY = menuBand(first) + TitleBar::barHeight / 2;
  const auto clickTab = [&](int which) {  // -1 studio, 0 edit, 1 library
    return xdo({"mousemove", "--window", window, std::to_string(first.width() / 2 + which * TitleBar::chooserWidth / 3),
                std::to_string(tabY), "click", "1"});
  };

  // The user opens the take: the Edit tab, and the Library for a take that can't be opened.
  QElapsedTimer opened;
  opened.start();
  ASSERT_TRUE(clickTab(0));
  if (row.library) ASSERT_TRUE(clickTab(1));
  std::string seen;
  const bool said = app.awaitLine(QString::fromUtf8(row.said), 20s, seen).has_value();
  const qint64 told = opened.elapsed();
  keep(app.shot(), QString::fromLatin1(row.name));
  ASSERT_TRUE(said) << "never said “" << row.said << "”; it said:\n" << seen;

  // The window answers: the alert goes with Return, then a tab switch repaints.
  QElapsedTimer probe;
  probe.start();
  if (row.library) {
    EXPECT_TRUE(test::pollUntil([&] { return notePixels(app.shot()) > 100; }, 30s)) << "the library shows no note";
  } else {
    std::optional<std::string> alert;
    ASSERT_TRUE(test::pollUntil([&] { return (alert = test::windowNamed("Editor")).has_value(); }, 30s))
        << "no alert on the window";
    ASSERT_TRUE(xdo({"windowfocus", "--sync", *alert, "key", "Return"}));
    EXPECT_TRUE(test::pollUntil([] { return !test::windowNamed("Editor"); }, 30s)) << "the alert stayed";
    if (row.onStage) {
      std::string unseen;
      const QImage noted = app.awaitShot([](const QImage& s) { return stageWords(s) > 150 ? "" : "no words on the stage"; },
                                         unseen, 20s);
      keep(noted.isNull() ? app.shot() : noted, QString::fromLatin1(row.name) + QStringLiteral(" stage"));
      EXPECT_FALSE(noted.isNull()) << unseen;
    }
  }
  const QImage shown = app.shot();
  ASSERT_TRUE(clickTab(-1));
  EXPECT_TRUE(test::pollUntil([&] { return app.shot() != shown; }, 30s)) << "the tab switch never repainted";
  const qint64 answered = probe.elapsed();
  std::printf("damaged take | %-34s | told in %5lld ms | answered in %5lld ms\n", row.name, (long long)told,
              (long long)answered);

  // Past the edit's save delay: nothing was written over the take.
  QThread::msleep(1500);
  EXPECT_EQ(app.close(), std::optional<int>(0));
  EXPECT_EQ(overwritten(before, contents(take)), "");
}

constexpr const char* scene = R"({"id":"6F7C1A52-8E0B-4C55-9D3A-2B1E5F9C4D10","start":1e9,"scene":"screenOnly"})";

const std::vector<Row> rows = {
    {"take duration 1e9", number("take.json", "/duration", "1e9"), "“duration”", true},
    {"take duration 1e308", number("take.json", "/duration", "1e308"), "“duration”", true},
    {"take duration 1e7", number("take.json", "/duration", "1e7"), "“duration”", true},
    {"take duration -1", number("take.json", "/duration", "-1"), "“duration”", true},
    {"take duration 1e999", number("take.json", "/duration", "1e999"), "“take.json”", true},
    {"take outputWidth huge", number("take.json", "/outputWidth", "1000000000"), "“outputWidth”", true},
    {"take outputHeight -1", number("take.json", "/outputHeight", "-1"), "“outputHeight”", true},
    {"take fps huge", number("take.json", "/fps", "1000000000"), "“fps”", true},
    {"take screenPointWidth 1e308", number("take.json", "/screenPointWidth", "1e308"), "“screenPointWidth”", true},
    {"take screenPointHeight -5", number("take.json", "/screenPointHeight", "-5"), "“screenPointHeight”", true},
    {"take cut in half", cutInHalf("take.json"), "cut short", true},
    {"take duration of wrong type", number("take.json", "/duration", "\"seven\""), "wrong kind", true},
    {"take a FIFO", fifo("take.json"), "regular file", true},
    {"events t 1e9", fresh(number("events.json", "/0/t", "1e9")), "“[0].t”"},
    {"events t 1e308", fresh(number("events.json", "/1/t", "1e308")), "“[1].t”"},
    {"events t -5", fresh(number("events.json", "/2/t", "-5")), "“[2].t”"},
    {"events t 1e999", fresh(number("events.json", "/0/t", "1e999")), "“events.json”"},
    {"events x 1e308", fresh(number("events.json", "/0/x", "1e308")), "“[0].x”"},
    {"events zoom 1e9", fresh(number("events.json", "/0/zoom", "1e9")), "“[0].zoom”"},
    {"events cut in half", fresh(cutInHalf("events.json")), "event log"},
    {"events t of wrong type", fresh(number("events.json", "/0/t", "\"soon\"")), "wrong kind"},
    {"events a FIFO", fresh(fifo("events.json")), "regular file"},
    {"edit duration 1e9", number("edit.json", "/duration", "1e9"), "“duration”"},
    {"edit duration 1e308", number("edit.json", "/duration", "1e308"), "“duration”"},
    {"edit duration 1e999", number("edit.json", "/duration", "1e999"), "“edit.json”"},
    {"edit duration -1", number("edit.json", "/duration", "-1"), "“duration”"},
    {"edit scene start 1e308", number("edit.json", "/scenes/0/start", "1e308"), "“scenes[0].start”"},
    {"edit added scene start 1e9", appended("edit.json", "/scenes", scene), "“scenes[3].start”"},
    {"edit micVolume 1e9", number("edit.json", "/micVolume", "1e9"), "“micVolume”"},
    {"edit systemVolume -1", number("edit.json", "/systemVolume", "-1"), "“systemVolume”"},
    {"edit cut end 1e308",
     appended("edit.json", "/cuts", R"({"id":"1A2B3C4D-0000-4000-8000-000000000001","start":0.1,"end":1e308,"reason":"manual"})"),
     "“cuts[0].end”"},
    {"edit zoom level 1e9",
     appended("edit.json", "/zooms",
              R"({"id":"1A2B3C4D-0000-4000-8000-000000000002","start":0.1,"end":0.5,"level":1e9,"follow":false,)"
              R"("centerX":0.5,"centerY":0.5,"motion":"smooth"})"),
     "“zooms[0].level”"},
    {"edit caption end 1e308",
     appended("edit.json", "/captions", R"({"id":"1A2B3C4D-0000-4000-8000-000000000003","start":0,"end":1e308,"text":"hi"})"),
     "“captions[0].end”"},
    {"edit cut in half", cutInHalf("edit.json"), "cut short"},
    {"edit duration of wrong type", number("edit.json", "/duration", "[]"), "wrong kind"},
    {"edit a FIFO", fifo("edit.json"), "regular file"},
    {"no movies", noMovies, "“screen.mov” and “camera.mov” are missing", false, true},
};

INSTANTIATE_TEST_SUITE_P(Rows, DamagedTakesX11, ::testing::ValuesIn(rows), [](const auto& info) {
  std::string name;
  for (const char c : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
});

// What a run killed mid-export leaves: the hidden partial movie beside the
// finished ones. The next start removes it and nothing else.
TEST(StalePartialExportX11, TheNextStartRemovesWhatAKilledExportLeft) {
  QTemporaryDir scratch;
  const QString clip = scratch.filePath(QStringLiteral("camera.mp4"));
  ASSERT_TRUE(test::makeCameraClip(clip, "808080"));
  QString exports;
  const QStringList kept{QStringLiteral("Take 1.mp4"), QStringLiteral(".Take 1.exporting.mp4.keep"),
                         QStringLiteral(".notes.exporting.txt"), QStringLiteral("Take 1.exporting.mp4")};
  const QString partial = QStringLiteral(".Take 1.exporting.mp4");
  StudioApp app({"QV_FILE_CAMERA=" + clip.toStdString()}, std::nullopt, [&](const QString& defaultsFile) {
    const QString home = QDir(QFileInfo(defaultsFile).path() + QStringLiteral("/../../home")).absolutePath();
    exports = home + QStringLiteral("/Videos/Quorvane/Untitled/Exports");
    QDir().mkpath(exports);
    const QStringList written = QStringList(kept) << partial;
    for (const QString& name : written) {
      writeBytes(exports + u'/' + name, QByteArray(4096, 'm'));
      // Written by the earlier run, an hour ago.
      const struct utimbuf then{::time(nullptr) - 3600, ::time(nullptr) - 3600};
      ::utime(QFile::encodeName(exports + u'/' + name).constData(), &then);
    }
  }, programUnderTest());
  std::string seen;
  ASSERT_TRUE(app.awaitLine(QStringLiteral("removed the unfinished export"), 60s, seen)) << seen;
  EXPECT_FALSE(QFileInfo::exists(exports + u'/' + partial));
  for (const QString& name : kept) EXPECT_TRUE(QFileInfo::exists(exports + u'/' + name)) << name.toStdString();
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

}  // namespace
}  // namespace qv
