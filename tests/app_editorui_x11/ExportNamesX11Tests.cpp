// Exports named after their takes in the real application on the private X
// server, driven with xdotool: a take recorded in "Untitled", then one in a new
// project "Pitch Deck" (both "Take 1"), each captioned; from the library each
// is opened in the editor and exported with its captions, one after the other,
// into Pitch Deck's Exports folder. Both movies and both SubRip files stay,
// each SubRip file beside its own movie.
#include "EditorX11Support.h"

#include "app/root/TitleBar.h"
#include "editor/EditorModel.h"

#include <QDirIterator>

namespace qv {
namespace {

using namespace livestudio;
using namespace editorx11;

// The take folders under the home's projects, by path.
QStringList takesUnder(const QString& home) {
  QStringList takes;
  QDirIterator it(home + QStringLiteral("/Videos/Quorvane"), {QStringLiteral("Take *")}, QDir::Dirs,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) takes << it.next();
  return takes;
}

// Records one take with the studio's chord; its folder once finished.
QString recordTake(StudioApp& app, const QStringList& before) {
  if (!app.focus() || !xdo({"key", "--clearmodifiers", "ctrl+shift+r"})) return {};
  QString take;
  test::pollUntil(
      [&] {
        for (const QString& t : takesUnder(app.home()))
          if (!before.contains(t)) take = t;
        return !take.isEmpty();
      },
      60s);
  if (take.isEmpty()) return {};
  QThread::sleep(3);
  if (!xdo({"key", "--clearmodifiers", "ctrl+shift+r"})) return {};
  return test::pollUntil([&] { return QFileInfo::exists(take + QStringLiteral("/take.json")); }, 120s) ? take
                                                                                                         : QString();
}

// Gives the take one caption, as an earlier edit in the editor leaves it.
bool caption(const QString& take, const QString& text) {
  EditorModel model;
  model.open(TakeSummary{take, QFileInfo(take).fileName(), QDateTime::currentDateTimeUtc(), 3, std::nullopt});
  if (!model.doc()) return false;
  model.edit([&](EditDocument& d) {
    CaptionLine line;
    line.start = 0.5;
    line.end = 1.5;
    line.text = text;
    d.captions = {line};
  });
  return test::pollUntil(
      [&] {
        const auto saved = savedEdit(take);
        return saved && saved->captions.size() == 1 && saved->captions.front().text == text;
      },
      10s);
}

// The vertical centres of the card thumbnails showing the captured window, top first.
std::vector<QPoint> thumbnails(const QImage& shot) {
  std::vector<QPoint> found;
  const Rgb fill = Rgb::of(windowFill);
  int bandTop = -1, left = shot.width(), right = 0;
  for (int y = 0; y < shot.height(); ++y) {
    int n = 0, first = -1, lastX = -1;
    for (int x = 0; x < shot.width(); ++x)
      if (shotPixel(shot, x, y).near(fill, 30)) {
        ++n;
        if (first < 0) first = x;
        lastX = x;
      }
    if (n >= 60 && bandTop < 0) bandTop = y;
    if (n >= 60) {
      left = std::min(left, first);
      right = std::max(right, lastX);
    }
    if (n < 60 && bandTop >= 0) {
      if (y - bandTop >= 30) found.push_back({(left + right) / 2, (bandTop + y) / 2});
      bandTop = -1;
      left = shot.width();
      right = 0;
    }
  }
  return found;
}

QString textOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

class ExportNamesX11 : public LiveStudioX11 {};

TEST_F(ExportNamesX11, TakesOfTheSameNameFromTwoProjectsKeepTheirOwnMoviesAndCaptions) {
  HotkeyCenter::shared().unregisterAll();
  QTemporaryDir scratch;
  StudioApp app = startWithNotingOpener(clip_, scratch, scratch.filePath(QStringLiteral("shown.txt")));
  std::string last;
  const QImage first = app.awaitShot(
      [](const QImage& shot) { return showsProgram(shot) ? std::string() : "no program shown"; }, last);
  ASSERT_FALSE(first.isNull()) << last;
  const std::string window = *test::windowNamed("Quorvane");
  const int top = test::menuBand(first);

  const QString untitled = recordTake(app, {});
  ASSERT_FALSE(untitled.isEmpty()) << "no take in the first project";
  const QString pitchDeck = test::newProject(app, QStringLiteral("Pitch Deck"));
  ASSERT_FALSE(pitchDeck.isEmpty()) << "no new project Pitch Deck";
  const QString pitched = recordTake(app, {untitled});
  ASSERT_FALSE(pitched.isEmpty()) << "no take in Pitch Deck";
  ASSERT_EQ(QFileInfo(untitled).fileName(), QFileInfo(pitched).fileName());
  ASSERT_TRUE(caption(untitled, QStringLiteral("Said in Untitled")));
  ASSERT_TRUE(caption(pitched, QStringLiteral("Said in the pitch")));

  const QString exports = pitchDeck + QStringLiteral("/Exports");
  const std::vector<QString> movies{exports + QStringLiteral("/Take 1.mp4"), exports + QStringLiteral("/Take 1 2.mp4")};
  for (int card = 0; card < 2; ++card) {
    SCOPED_TRACE(card);
    // The library: both takes' cards, one under the other (a project each).
    ASSERT_TRUE(app.focus());
    std::vector<QPoint> cards;
    QImage shot;
    for (int attempt = 0; attempt < 2 && shot.isNull(); ++attempt) {
      ASSERT_TRUE(xdo({"mousemove", "--window", window, std::to_string(first.width() / 2 + TitleBar::chooserWidth / 3),
                       std::to_string(top + TitleBar::barHeight / 2), "click", "1"}));
      shot = app.awaitShot([&](const QImage& s) { return (cards = thumbnails(s)).size() == 2 ? "" : "not two cards"; },
                           last, 30s);
    }
    keep(shot.isNull() ? app.shot() : shot, "export-names-library");
    ASSERT_FALSE(shot.isNull()) << last;
    // Edit, the context menu's second item, then Export and Return in its sheet.
    ASSERT_TRUE(xdo({"mousemove", "--window", window, std::to_string(cards[size_t(card)].x()),
                     std::to_string(cards[size_t(card)].y()), "click", "3"}));
    QThread::msleep(500);
    ASSERT_TRUE(xdo({"key", "Down", "Down", "Return"}));
    std::optional<QRect> exportAt;
    shot = app.awaitShot(
        [&](const QImage& s) { return (exportAt = exportButton(s, appearanceOf(s))) ? "" : "no Export button"; }, last,
        30s);
    keep(shot.isNull() ? app.shot() : shot, "export-names-editor");
    ASSERT_FALSE(shot.isNull()) << last;
    ASSERT_TRUE(xdo({"mousemove", "--window", window, std::to_string(exportAt->center().x()),
                     std::to_string(exportAt->center().y()), "click", "1"}));
    std::optional<std::string> exportSheet;
    ASSERT_TRUE(test::pollUntil([&] { return (exportSheet = test::windowNamed("Export")).has_value(); }, 20s));
    ASSERT_TRUE(xdo({"windowfocus", "--sync", *exportSheet}));
    ASSERT_TRUE(xdo({"key", "Return"}));
    const QString movie = movies[size_t(card)];
    const QString captions = QDir(exports).filePath(QFileInfo(movie).completeBaseName() + QStringLiteral(".srt"));
    EXPECT_TRUE(test::pollUntil([&] { return QFileInfo::exists(movie) && QFileInfo::exists(captions); }, 180s))
        << "no " << movie.toStdString() << " with its captions; the folder holds "
        << QDir(exports).entryList(QDir::Files).join(u' ').toStdString();
  }

  // Two movies that play, each with the captions of its own take.
  QStringList said;
  for (const QString& movie : movies) {
    SCOPED_TRACE(movie.toStdString());
    const QString video = QString::fromStdString(test::outputOf(
        "ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries", "stream=codec_name", "-of",
                    "default=noprint_wrappers=1", movie.toStdString()}));
    EXPECT_EQ(video.trimmed(), QStringLiteral("codec_name=h264"));
    said << textOf(QDir(exports).filePath(QFileInfo(movie).completeBaseName() + QStringLiteral(".srt")));
  }
  said.sort();
  EXPECT_EQ(said, (QStringList{QStringLiteral("1\n00:00:00,500 --> 00:00:01,500\nSaid in Untitled\n\n"),
                               QStringLiteral("1\n00:00:00,500 --> 00:00:01,500\nSaid in the pitch\n\n")}));
  EXPECT_EQ(QDir(exports).entryList(QDir::Files).size(), 4) << QDir(exports).entryList(QDir::Files).join(u' ').toStdString();
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

}  // namespace
}  // namespace qv
