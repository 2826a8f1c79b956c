// The posting sheet in the real `quorvane` on the private X server, opened
// from a take card's "⋯" menu in the library and driven with xdotool, against
// a fake Drovik in this process (reached through "drovik.baseURL") with the
// key in a private Secret Service. What the user gets is read from the
// sheet's pictures and from what the fake received.

#include "StudioApp.h"
#include "app/root/TitleBar.h"
#include "drovik/DrovikClient.h"
#include "engine/HotkeyCenter.h"
#include "engine/PrivateHome.h"
#include "platform/Keychain.h"
#include "platform/UserDefaults.h"
#include "support/FakeHttpServer.h"
#include "support/LibraryTakes.h"
#include "support/TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>

namespace qv {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;
using test::FakeReply;
using test::hex;
using test::menuBand;
using test::RecordedRequest;
using test::run;
using test::StudioApp;

bool near(QRgb a, QRgb b, int tolerance) {
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Where `colour` shows: its pixel count and bounding box.
struct Patch {
  int pixels = 0;
  QRect box;
};
Patch find(const QImage& shot, QRgb colour, int tolerance, QRect within = {}) {
  Patch patch;
  const QRect area = within.isNull() ? shot.rect() : (within & shot.rect());
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (near(shot.pixel(x, y), colour, tolerance)) {
        ++patch.pixels;
        patch.box |= QRect(x, y, 1, 1);
      }
  return patch;
}

void keep(const QImage& shot, const QString& name) {
  QDir().mkpath(QStringLiteral(QV_ARTEFACTS_DIR));
  shot.save(QStringLiteral(QV_ARTEFACTS_DIR "/post-%1.png").arg(name));
}

bool xdo(const std::vector<std::string>& arguments) { return run("xdotool", arguments, 30s); }

QByteArray sha256Of(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
}


QString keyAccount() { return QString::fromLatin1(DrovikClient::keyAccount); }

// How many top-level windows' names match `pattern`.
int windowsNamed(const std::string& pattern) {
  const QString out = QString::fromStdString(test::outputOf("xdotool", {"search", "--onlyvisible", "--name", pattern}));
  return int(out.split(u'\n', Qt::SkipEmptyParts).size());
}

// The sheet's colours in one look.
struct Look {
  QRgb canvas, well, chip, accent, link, red, secondary;
};
constexpr Look lightLook{qRgb(0xEE, 0xF0, 0xF4), qRgb(0xE3, 0xE6, 0xEC), qRgb(0xFF, 0xFF, 0xFF), qRgb(0x26, 0x70, 0xD6),
                         qRgb(0x1B, 0x58, 0xB0), qRgb(0xD9, 0x3E, 0x22), qRgb(0x4A, 0x52, 0x63)};
constexpr Look darkLook{qRgb(0x10, 0x12, 0x16), qRgb(0x0B, 0x0D, 0x10), qRgb(0x2A, 0x30, 0x3B), qRgb(0x6B, 0xB3, 0xFF),
                        qRgb(0xB9, 0xDB, 0xFF), qRgb(0xFF, 0x5B, 0x3A), qRgb(0xA9, 0xB0, 0xBD)};

// Where the form's rows are. Account cells are the 36-high runs of the well's
// colour down x = 64 (between a cell's platform symbol and its title); the
// mode control is the 32-high run of the well's colour down x = 260 (between
// two cells, and between the texts of its second and third segments).
struct SheetLayout {
  static constexpr int cellX = 64, modesX = 260, left = 20, width = 480;
  std::vector<int> cellRows;  // middles
  int cells = 0;
  int modesTop = -1, modesBottom = -1;
  int rowsBelowModes = 0;  // rows drawn under the mode control (the time picker)

  bool complete() const { return !cellRows.empty() && modesTop >= 0; }
  QPoint cell(int index) const {
    return {left + (index % 2) * (width / 2 + 3) + width / 4, cellRows.at(size_t(index / 2))};
  }
  QPoint segment(int index) const { return {left + width / 8 + index * width / 4, (modesTop + modesBottom) / 2}; }

  static std::vector<std::pair<int, int>> runs(const QImage& s, int x, QRgb colour) {
    std::vector<std::pair<int, int>> out;
    int start = -1;
    for (int y = 0; y <= s.height(); ++y) {
      const bool in = y < s.height() && near(s.pixel(x, y), colour, 3);
      if (in && start < 0) start = y;
      if (!in && start >= 0) {
        out.emplace_back(start, y - 1);
        start = -1;
      }
    }
    return out;
  }

  static SheetLayout read(const QImage& s, const Look& look) {
    SheetLayout layout;
    for (const auto& [a, b] : runs(s, cellX, look.well))
      if (b - a + 1 >= 34 && b - a + 1 <= 38) layout.cellRows.push_back((a + b) / 2);
    layout.cells = int(layout.cellRows.size());
    if (layout.cellRows.empty()) return layout;
    for (const auto& [a, b] : runs(s, modesX, look.well))
      if (a > layout.cellRows.back() && b - a + 1 >= 28 && b - a + 1 <= 36) {
        layout.modesTop = a;
        layout.modesBottom = b;
        break;
      }
    if (layout.modesTop < 0) return layout;
    // Under the control, down to the button row (the last 50 rows).
    for (int y = layout.modesBottom + 3; y < s.height() - 50; ++y)
      for (int x = left; x < left + width; ++x)
        if (!near(s.pixel(x, y), look.canvas, 6)) {
          ++layout.rowsBelowModes;
          break;
        }
    return layout;
  }
};

// The status line and the buttons: under the mode control.
QRect belowModes(const QImage& s, const SheetLayout& form) {
  return QRect(0, form.modesBottom + 4, s.width(), s.height() - form.modesBottom - 4);
}

// Whether a button shows at the right end of the button row (the sheet's last 50 rows).
bool primaryShown(const QImage& s, const Look& look) {
  int off = 0;
  for (int y = s.height() - 50; y < s.height() - 5; ++y)
    for (int x = s.width() - 110; x < s.width() - 25; ++x)
      if (!near(s.pixel(x, y), look.canvas, 6)) ++off;
  return off > 400;
}

// Whether the first cell shows its tick: the accent at its leading end.
bool ticked(const QImage& s, const SheetLayout& form, const Look& look) {
  const int y = form.cellRows.at(0);
  return find(s, look.accent, 30, QRect(SheetLayout::left, y - 10, 30, 20)).pixels > 40;
}

// The second cell (an expired account) drawn at 45 %: its fill is the well over the sheet.
std::string inactiveCell(const QImage& s, const SheetLayout& form, const Look& look) {
  const QPoint at(SheetLayout::left + SheetLayout::width / 2 + 3 + (SheetLayout::cellX - SheetLayout::left),
                  form.cellRows.at(0));
  const auto blend = [](int w, int c) { return int(std::lround(0.45 * w + 0.55 * c)); };
  const QRgb expected = qRgb(blend(qRed(look.well), qRed(look.canvas)), blend(qGreen(look.well), qGreen(look.canvas)),
                             blend(qBlue(look.well), qBlue(look.canvas)));
  if (!near(s.pixel(SheetLayout::cellX, form.cellRows.at(0)), look.well, 3))
    return "the active cell isn't the well's colour";
  return near(s.pixel(at), expected, 2) ? "" : "the inactive cell isn't drawn at 45 %";
}

// The takes' colours: no control of the window uses them.
constexpr QRgb bigTake = qRgb(0xff, 0xff, 0x00);
constexpr QRgb smallTake = qRgb(0x00, 0xc8, 0xc8);

class PostSheetX11 : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(qEnvironmentVariable("QV_SECRET_SERVICE_SANDBOX").isEmpty())
        << "run through scripts/with-secret-service.sh, never against a real keyring";
    HotkeyCenter::shared().unregisterAll();
    ASSERT_TRUE(scratch.isValid());
    clip = scratch.filePath(QStringLiteral("camera.mp4"));
    ASSERT_TRUE(test::makeCameraClip(clip, "30d030"));
    drovik.handler = [this](const RecordedRequest& r) { return answer(r); };
  }

  FakeReply answer(const RecordedRequest& r) {
    const QString path = r.path();
    if (path == "/v1/workspaces") return {200, R"({"workspaces":[]})"};
    if (path == "/v1/accounts")
      return {200, R"([{"id":"a1","platform":"youtube","display_name":"Studio","status":"active"},
                       {"id":"a2","platform":"instagram","display_name":"Old","status":"expired"}])"};
    if (path == "/v1/media") {
      const Json body = Json::parse(r.body.toStdString(), nullptr, false);
      if (body.contains("content_base64"))
        inlineBytes = QByteArray::fromBase64(QByteArray::fromStdString(body.value("content_base64", "")));
      Json reply = {{"public_url", "https://cdn.test/movie.mov"}};
      if (!body.contains("content_base64")) reply["upload_url"] = (drovik.base() + "/receive/1?sig=x").toStdString();
      FakeReply out = mediaReply;
      if (out.status == 200) out.body = QByteArray::fromStdString(reply.dump());
      return out;
    }
    if (path == "/receive/1") {
      streamedHash = QCryptographicHash::hash(r.body, QCryptographicHash::Sha256);
      return receiveReply;
    }
    if (path == "/v1/posts") {
      posts.push_back(Json::parse(r.body.toStdString(), nullptr, false));
      return {200, QByteArray::fromStdString(Json{{"id", "p" + std::to_string(posts.size())}}.dump())};
    }
    if (path.startsWith("/v1/posts/") && path.endsWith("/schedule")) {
      schedules.emplace_back(path, Json::parse(r.body.toStdString(), nullptr, false));
      return scheduleReply;
    }
    return {404, R"({"message":"no such path"})"};
  }

  // The application with the takes in its library: the big one's program
  // movie over the inline limit, the small one turned a quarter.
  std::unique_ptr<StudioApp> launch(const QString& appearance) {
    const QString base = drovik.base() + QStringLiteral("/v1");
    auto app = std::make_unique<StudioApp>(
        std::vector<std::string>{"QV_FILE_CAMERA=" + clip.toStdString()}, appearance,
        [this, base](const QString& file) {
          UserDefaults defaults(file);
          defaults.setString(QString::fromLatin1(DrovikClient::baseURLKey), base);
          defaults.sync();
          const QString home = QFileInfo(file).dir().absoluteFilePath(QStringLiteral("../../home"));
          test::PrivateHome privateHome(QDir::cleanPath(home));
          const QDateTime day(QDate(2026, 3, 4), QTime(9, 0), Qt::UTC);
          const QString big = test::makeLibraryTake("Demo", "Take 1", day, 3);
          bigMovie = big + QStringLiteral("/program.mov");
          test::runProgram({"ffmpeg", "-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                            "color=c=" + hex(bigTake) + ":s=640x360:r=30:d=3,noise=alls=12:allf=t", "-c:v",
                            "libx264", "-preset", "ultrafast", "-qp", "0", "-pix_fmt", "yuv420p", "-f", "mov",
                            bigMovie});
          const QString small = test::makeLibraryTake("Demo", "Take 2", day.addSecs(60), 2);
          smallMovie = small + QStringLiteral("/program.mov");
          test::makeSlotMovie(smallMovie, 2, {hex(smallTake)}, 90);
        });
    std::string last;
    first = app->awaitShot([](const QImage& s) { return s.width() > 1000 && menuBand(s) < 100 ? "" : "no paint"; },
                           last);
    EXPECT_FALSE(first.isNull()) << last;
    return app;
  }


  bool showLibrary(StudioApp& app) {
    if (!app.focus()) return false;
    window = *test::windowNamed("Quorvane");
    const int top = menuBand(first);
    const auto listed = [](const QImage& s) {
      return find(s, bigTake, 40).pixels > 2000 && find(s, smallTake, 40).pixels > 1000 ? "" : "the takes aren't listed";
    };
    for (int attempt = 0; attempt < 2; ++attempt) {
      xdo({"mousemove", "--window", window, std::to_string(first.width() / 2 + TitleBar::chooserWidth / 3),
           std::to_string(top + TitleBar::barHeight / 2), "click", "1"});
      library = app.awaitShot(listed, last, 20s);
      if (!library.isNull()) return true;
    }
    return false;
  }

  // The take card's "⋯" menu, fifth entry ("Post to Social…"), until the sheet shows.
  bool openSheet(StudioApp& app, QRgb take) {
    if (!app.focus()) return false;
    sheet.reset();
    const QRect box = find(library, take, 40).box;
    // The card's menu button: at its right end, on the row of Play and Edit.
    const int x = box.center().x() + 100, y = box.bottom() + 65;
    for (int attempt = 0; attempt < 2 && !sheet; ++attempt) {
      xdo({"mousemove", "--window", window, std::to_string(x), std::to_string(y), "click", "1"});
      QThread::msleep(400);
      xdo({"key", "Down", "Down", "Down", "Down", "Down", "Return"});
      test::pollUntil([&] { return (sheet = test::windowNamed("Post to social")).has_value(); }, 10s);
    }
    return sheet && xdo({"windowfocus", "--sync", *sheet});
  }

  // The sheet's picture; null while it can't be taken.
  QImage sheetShot() {
    const QString path = scratch.filePath(QStringLiteral("sheet.png"));
    QFile::remove(path);
    if (!sheet || !run("import", {"-window", *sheet, path.toStdString()}, 30s)) return {};
    return QImage(path).convertToFormat(QImage::Format_RGB32);
  }
  // The first picture within 30 s in which `check` finds nothing amiss; null
  // when none came, with the last finding in `last`. The fake answers meanwhile.
  QImage awaitSheet(const QString& name, const std::function<std::string(const QImage&)>& check,
                    std::chrono::milliseconds patience = 30s) {
    QImage latest;
    QSize before;
    test::pollUntil([&] {
      latest = sheetShot();
      // A sheet that has just changed size may still be moving to its place.
      const bool settled = !latest.isNull() && latest.size() == before;
      before = latest.size();
      last = latest.isNull() ? "no sheet" : !settled ? "the sheet is still changing size" : check(latest);
      return last.empty();
    }, patience);
    keep(latest, name);
    return last.empty() ? latest : QImage();
  }
  // Return on the confirmation alert titled `pattern`, once it shows.
  bool confirmAlert(const std::string& pattern) {
    std::optional<std::string> alert;
    if (!test::pollUntil([&] { return (alert = test::windowNamed(pattern)).has_value(); }, 20s)) return false;
    return xdo({"windowfocus", "--sync", *alert}) && xdo({"key", "Return"}) &&
           test::pollUntil([&] { return !test::windowNamed(pattern); }, 20s) &&
           xdo({"windowfocus", "--sync", *sheet});
  }
  // The primary button, at the right end of the last row.
  static QPoint primaryButton(const QImage& s) { return {s.width() - 60, s.height() - 32}; }
  bool click(QPoint at) {
    return xdo({"mousemove", "--window", *sheet, std::to_string(at.x()), std::to_string(at.y()), "click", "1"});
  }
  // Clicks `at` until the sheet shows what `check` wants: a click the busy
  // window drops is given again, as a user would.
  QImage clickUntil(QPoint at, const QString& name, const std::function<std::string(const QImage&)>& check) {
    for (int attempt = 0; attempt < 3; ++attempt) {
      click(at);
      const QImage shot = awaitSheet(name, check, 5s);
      if (!shot.isNull()) return shot;
    }
    return {};
  }
  bool type(const std::string& text) { return xdo({"type", "--delay", "20", text}); }
  size_t mediaRequests() const {
    return size_t(std::count_if(drovik.requests.begin(), drovik.requests.end(),
                                [](const RecordedRequest& r) { return r.path() == "/v1/media"; }));
  }

  std::string window, last;
  std::optional<std::string> sheet;
  QImage library;

  QTemporaryDir scratch;
  QString clip, bigMovie, smallMovie;
  QImage first;
  test::FakeHttpServer drovik;
  FakeReply mediaReply{200, "{}"};
  FakeReply receiveReply{200, "{}"};
  FakeReply scheduleReply{200, "{}"};
  QByteArray inlineBytes, streamedHash;
  std::vector<Json> posts;
  std::vector<std::pair<QString, Json>> schedules;
};

TEST_F(PostSheetX11, ABigTakeIsScheduledAndASmallOneRetriesOnlyItsSchedule) {
  ASSERT_TRUE(Keychain::save(QStringLiteral("dk_test"), keyAccount()));
  receiveReply.delay = 800ms;  // the upload's share stays on screen a moment
  auto app = launch(QStringLiteral("light"));
  ASSERT_GT(QFileInfo(bigMovie).size(), DrovikClient::inlineLimit);
  const Look& look = lightLook;
  ASSERT_TRUE(showLibrary(*app));

  const QDateTime opened = QDateTime::currentDateTime();
  ASSERT_TRUE(openSheet(*app, bigTake));
  const QDateTime shown = QDateTime::currentDateTime();
  SheetLayout form;
  QImage shot = awaitSheet("form-light", [&](const QImage& s) -> std::string {
    form = SheetLayout::read(s, look);
    if (!form.complete()) return "no account row or mode control";
    if (find(s, bigTake, 40, QRect(0, 0, 170, 120)).pixels < 3000) return "no thumbnail";
    return inactiveCell(s, form, look);
  });
  ASSERT_FALSE(shot.isNull()) << last;

  // Caption, hashtags, the active account, "At a time", confirmed.
  ASSERT_TRUE(xdo({"key", "--clearmodifiers", "ctrl+a"}));
  ASSERT_TRUE(type("Launch day"));
  ASSERT_TRUE(xdo({"key", "Tab"}));
  ASSERT_TRUE(type("#a, b  c ##d#"));
  ASSERT_FALSE(clickUntil(form.cell(0), "ticked-light", [&](const QImage& s) {
                 return ticked(s, form, look) ? "" : "the account isn't ticked";
               }).isNull()) << last;
  shot = clickUntil(form.segment(3), "at-a-time-light", [&](const QImage& s) {
    return SheetLayout::read(s, look).rowsBelowModes > 0 ? "" : "no time picker";
  });
  ASSERT_FALSE(shot.isNull()) << last;
  ASSERT_TRUE(xdo({"key", "Return"}));
  ASSERT_TRUE(confirmAlert("Schedule for .*"));

  shot = awaitSheet("uploading-light", [&](const QImage& s) {
    return find(s, look.accent, 30, belowModes(s, form)).pixels > 300 ? "" : "no progress bar";
  });
  ASSERT_FALSE(shot.isNull()) << last;
  shot = awaitSheet("done-light", [&](const QImage& s) -> std::string {
    const QRect status = belowModes(s, form);
    if (find(s, look.accent, 30, status).pixels < 60) return "no done mark";
    if (find(s, look.link, 30, status).pixels < 20) return "no Open Drovik link";
    return primaryShown(s, look) ? "the primary button is still there" : "";
  });
  ASSERT_FALSE(shot.isNull()) << last;

  // What Drovik got: the movie streamed whole, a draft post, then its schedule.
  EXPECT_EQ(streamedHash, sha256Of(bigMovie));
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].value("status", ""), "draft");
  EXPECT_EQ(posts[0].value("content", ""), "Launch day");
  EXPECT_EQ(posts[0].value("title", ""), "Take 1");
  EXPECT_EQ(posts[0]["hashtags"], Json::array({"a", "b", "c", "d"}));
  EXPECT_EQ(posts[0]["media"][0].value("type", ""), "video");
  ASSERT_EQ(schedules.size(), 1u);
  EXPECT_EQ(schedules[0].first, "/v1/posts/p1/schedule");
  EXPECT_EQ(schedules[0].second.value("mode", ""), "specific");
  EXPECT_EQ(schedules[0].second["account_ids"], Json::array({"a1"}));
  const QDateTime at =
      QDateTime::fromString(QString::fromStdString(schedules[0].second.value("scheduled_at", "")), Qt::ISODate);
  ASSERT_TRUE(at.isValid());
  // The time the picker started at: an hour after the sheet opened.
  EXPECT_GE(at.toSecsSinceEpoch(), opened.addSecs(3600).toSecsSinceEpoch());
  EXPECT_LE(at.toSecsSinceEpoch(), shown.addSecs(3600).toSecsSinceEpoch());

  // Escape closes it; the small take, turned a quarter, shows upright.
  ASSERT_TRUE(xdo({"key", "Escape"}));
  ASSERT_TRUE(test::pollUntil([] { return !test::windowNamed("Post to social"); }, 20s));
  receiveReply.delay = 0ms;
  scheduleReply = FakeReply{500, R"({"message":"The account is rate limited."})"};
  ASSERT_TRUE(openSheet(*app, smallTake));
  shot = awaitSheet("small-light", [&](const QImage& s) -> std::string {
    form = SheetLayout::read(s, look);
    const QRect cyan = find(s, smallTake, 40, QRect(0, 0, 170, 120)).box;
    if (cyan.height() < 60) return "no thumbnail";
    return cyan.height() > cyan.width() * 1.5 ? "" : "the thumbnail isn't upright";
  });
  ASSERT_FALSE(shot.isNull()) << last;
  ASSERT_TRUE(form.complete());
  ASSERT_FALSE(clickUntil(form.cell(0), "small-ticked-light", [&](const QImage& s) {
                 return ticked(s, form, look) ? "" : "the account isn't ticked";
               }).isNull()) << last;
  // "Post now": the segment's chip moves off the first segment.
  ASSERT_FALSE(clickUntil(form.segment(1), "post-now-light", [&](const QImage& s) {
                 return near(s.pixel(form.segment(1)), look.chip, 3) || near(s.pixel(form.segment(1) - QPoint(50, 0)), look.chip, 3)
                            ? "" : "Post now isn't chosen";
               }).isNull()) << last;
  ASSERT_TRUE(xdo({"key", "Return"}));
  ASSERT_TRUE(confirmAlert("Post to 1 account now\\?"));
  shot = awaitSheet("failed-light", [&](const QImage& s) -> std::string {
    if (find(s, look.red, 30, belowModes(s, form)).pixels < 30) return "no failure in red";
    return primaryShown(s, look) ? "" : "no primary button to try again";
  });
  ASSERT_FALSE(shot.isNull()) << last;
  const size_t uploadsBefore = mediaRequests();
  scheduleReply = FakeReply{200, "{}"};
  ASSERT_TRUE(xdo({"key", "Return"}));
  ASSERT_TRUE(confirmAlert("Post to 1 account now\\?"));
  ASSERT_FALSE(awaitSheet("sent-light", [&](const QImage& s) {
                 return primaryShown(s, look) ? "the primary button is still there" : "";
               }).isNull()) << last;
  EXPECT_EQ(mediaRequests(), uploadsBefore) << "the retry uploaded again";
  EXPECT_EQ(posts.size(), 2u) << "the retry made another post";
  ASSERT_EQ(schedules.size(), 3u);
  EXPECT_EQ(schedules[1].first, "/v1/posts/p2/schedule");
  EXPECT_EQ(schedules[2].first, "/v1/posts/p2/schedule");
  EXPECT_EQ(schedules[2].second.value("mode", ""), "immediate");
  // The small movie went inline.
  EXPECT_EQ(QCryptographicHash::hash(inlineBytes, QCryptographicHash::Sha256), sha256Of(smallMovie));
  EXPECT_TRUE(app->close().has_value());
}

TEST_F(PostSheetX11, WithoutAKeyTheSheetLeadsToSettingsAndAFailureAfterClosingReachesTheWindow) {
  ASSERT_TRUE(Keychain::save(QString(), keyAccount()));
  auto app = launch(QStringLiteral("dark"));
  const Look& look = darkLook;
  ASSERT_TRUE(showLibrary(*app));
  ASSERT_TRUE(openSheet(*app, smallTake));
  QImage shot = awaitSheet("no-key-dark", [&](const QImage& s) -> std::string {
    if (SheetLayout::read(s, look).cells > 0) return "a form without a key";
    return primaryShown(s, look) ? "a primary button without a key" : "";
  });
  ASSERT_FALSE(shot.isNull()) << last;
  // "Open Social settings…" has the keyboard: the first control of the sheet.
  ASSERT_TRUE(xdo({"key", "space"}));
  std::optional<std::string> settings;
  ASSERT_TRUE(test::pollUntil([&] { return (settings = test::windowNamed("Settings.*")).has_value(); }, 20s));
  EXPECT_TRUE(test::pollUntil([&] {
    return UserDefaults(app->settingsFile()).string(QStringLiteral("settings.page")) == QStringLiteral("social");
  }, 10s));
  // The key typed there turns the open sheet into the form.
  ASSERT_TRUE(xdo({"windowfocus", "--sync", *settings}));
  ASSERT_TRUE(type("dk_test"));
  ASSERT_TRUE(xdo({"key", "Return"}));
  // Settings opened over the main window, where the sheet is: back to the sheet.
  ASSERT_TRUE(sheet);
  ASSERT_TRUE(xdo({"windowraise", *sheet}));
  SheetLayout form;
  shot = awaitSheet("form-dark", [&](const QImage& s) -> std::string {
    form = SheetLayout::read(s, look);
    if (!form.complete()) return "no account row or mode control";
    return inactiveCell(s, form, look);
  });
  ASSERT_FALSE(shot.isNull()) << last;

  // A draft whose upload fails only after the sheet has closed.
  mediaReply = FakeReply{503, R"({"message":"Drovik is down for maintenance."})"};
  mediaReply.delay = 1500ms;
  ASSERT_TRUE(xdo({"windowfocus", "--sync", *sheet}));
  ASSERT_TRUE(click(primaryButton(shot)));
  ASSERT_FALSE(awaitSheet("uploading-dark", [&](const QImage& s) {
                 return find(s, look.secondary, 20, belowModes(s, form)).pixels > 20 ? "" : "no upload line";
               }).isNull()) << last;
  ASSERT_TRUE(xdo({"key", "Escape"}));
  ASSERT_TRUE(test::pollUntil([] { return !test::windowNamed("Post to social"); }, 20s));
  ASSERT_TRUE(test::pollUntil([&] { return mediaRequests() == 1; }, 20s));
  // The window's alert: a second top-level window named "Quorvane".
  EXPECT_TRUE(test::pollUntil([] { return windowsNamed("^Quorvane$") >= 2; }, 20s)) << "no alert for the failure";
  EXPECT_TRUE(app->close().has_value());
}

}  // namespace
}  // namespace qv
