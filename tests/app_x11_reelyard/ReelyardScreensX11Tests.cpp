// The video-project section in the real `quorvane` on the private X server, in
// light and in dark, against the fake video-project service in the test
// process and a stand-in for the desktop's settings portal that asks for less
// motion: the not-connected panel; still placeholder cards while the first
// listing is held; the failed-listing and empty panels; a grid of every status
// with length chips and activity bars; "Nothing matches" after typing; and the
// error and workspace banners. Colours are read off the screenshots.

#include "ServedShots.h"
#include "StudioApp.h"
#include "app/controls/Palette.h"
#include "app/root/TitleBar.h"
#include "drovik/DrovikClient.h"
#include "engine/HotkeyCenter.h"
#include "platform/Keychain.h"
#include "platform/UserDefaults.h"
#include "support/FakeReelyard.h"
#include "support/TestSupport.h"

#include <QDBusConnection>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace qv {

// The desktop's settings portal as far as the application asks it: animations
// are off. It answers on a thread of its own, so a blocking call from the
// application is answered while the test waits.
class MotionPortal : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
 public slots:
  // The reply is a variant holding another variant that holds the value, the nesting in which the
  // portal's Read hands values over. Any other setting is answered with an unsigned 0 in the same
  // nesting, so a question about something else still gets an ordinary reply and not an error.
  QDBusVariant Read(const QString& nameSpace, const QString& key) {
    if (nameSpace == QLatin1String("org.gnome.desktop.interface") && key == QLatin1String("enable-animations"))
      return QDBusVariant(QVariant::fromValue(QDBusVariant(false)));
    return QDBusVariant(QVariant::fromValue(QDBusVariant(uint(0))));
  }
};

namespace {

using namespace std::chrono_literals;
using test::run;
using test::StudioApp;
using Json = nlohmann::ordered_json;

// The result matters only where one lost input would spoil the test, and there it is asserted on.
// The loops that press Ctrl+R ignore it, since they judge by the request arriving and press again
// if it doesn't.
bool xdo(const std::vector<std::string>& arguments) { return run("xdotool", arguments, 30s); }

// Tests call this before they assert on the picture, passing the application's current shot when
// the awaited one is null, so a failed wait leaves a picture too. The names carry the appearance,
// which keeps the light and dark runs from overwriting each other.
void keep(const QImage& shot, const QString& name) {
  QDir().mkpath(QStringLiteral(QV_ARTEFACTS_DIR));
  shot.save(QStringLiteral(QV_ARTEFACTS_DIR "/reelyard-screens-%1.png").arg(name));
}

QColor blended(const QColor& under, const QColor& over, double alpha) {
  // Each channel is mixed and rounded by itself: black at 0.62 over a channel of 200 gives 200 *
  // 0.38 = 76. Alpha 0 returns `under` and alpha 1 returns `over`.
  const auto mix = [&](double u, double o) { return int(std::lround(u * (1 - alpha) + o * alpha)); };
  return QColor(mix(under.red(), over.red()), mix(under.green(), over.green()), mix(under.blue(), over.blue()));
}

// Pixels of `shot` within `slack` of `colour` in each channel.
int count(const QImage& shot, const QColor& colour, int slack = 2) {
  int n = 0;
  for (int y = 0; y < shot.height(); ++y) {
    // Reading a row as QRgb holds only for images of 32 bits a pixel, which is why a plain
    // app->shot() is converted to RGB32 before it is counted.
    const QRgb* row = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
    for (int x = 0; x < shot.width(); ++x)
      n += std::abs(qRed(row[x]) - colour.red()) <= slack && std::abs(qGreen(row[x]) - colour.green()) <= slack &&
           std::abs(qBlue(row[x]) - colour.blue()) <= slack;
  }
  return n;
}

// One settings portal serves the whole suite, while each test gets its own appearance, scratch
// directory and application. A test saves the service key, sets up its fake, calls launch and then
// waits for colours to appear in the screenshots.
class ReelyardScreensX11 : public ::testing::TestWithParam<const char*> {
 protected:
  static void SetUpTestSuite() {
    portalThread = new QThread;
    portal = new MotionPortal;
    // The slots run in the thread the object belongs to, so the move has to come before the object
    // is put on the bus. QThread's default run() is the event loop that delivers the calls.
    portal->moveToThread(portalThread);
    portalThread->start();
    QDBusConnection bus = QDBusConnection::sessionBus();
    // True only if both the name and the object were registered. Every SetUp asserts on it, since
    // without the portal the application wouldn't be told to hold its animations still.
    portalReady = bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")) &&
                  bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), portal,
                                     QDBusConnection::ExportAllSlots);
  }
  static void TearDownTestSuite() {
    // Taken off the bus first, so that no new call comes in while the thread winds down. The
    // portal may be deleted from here only once its own thread has finished, hence quit and wait
    // before the deletes.
    QDBusConnection::sessionBus().unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
    QDBusConnection::sessionBus().unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
    portalThread->quit();
    portalThread->wait();
    delete portal;
    delete portalThread;
  }
  void SetUp() override {
    // Checked before anything else because each test then writes to the keychain.
    ASSERT_FALSE(qEnvironmentVariable("QV_SECRET_SERVICE_SANDBOX").isEmpty())
        << "run through scripts/with-secret-service.sh, never against a real keyring";
    ASSERT_TRUE(portalReady);
    HotkeyCenter::shared().unregisterAll();
    dark = QLatin1String(GetParam()) == QLatin1String("dark");
    look = dark ? Appearance::dark : Appearance::light;
  }
  // The application in the library's video-project section, against the fake.
  std::unique_ptr<StudioApp> launch(test::FakeReelyard& fake, const QString& chosenWorkspace = {}) {
    const QString base = fake.apiBase();
    // A camera to find, so that no alert about a missing one comes first.
    const QString clip = scratch.filePath(QStringLiteral("camera.mp4"));
    // EXPECT and not ASSERT, here and below: a fatal assertion returns without a value, which a
    // function returning the application can't do.
    if (!QFile::exists(clip)) EXPECT_TRUE(test::makeCameraClip(clip, "808080"));
    auto app = std::make_unique<StudioApp>(std::vector<std::string>{"QV_FILE_CAMERA=" + clip.toStdString()},
                                           QString::fromLatin1(GetParam()),
                                           [base, chosenWorkspace](const QString& file) {
                                             UserDefaults defaults(file);
                                             defaults.setString(QStringLiteral("library.section"), QStringLiteral("factory"));
                                             defaults.setString(QString::fromLatin1(DrovikClient::baseURLKey), base);
                                             // Without a chosen workspace the key stays unset
                                             // instead of being stored empty.
                                             if (!chosenWorkspace.isEmpty())
                                               defaults.setString(QString::fromLatin1(DrovikClient::workspaceKey),
                                                                  chosenWorkspace);
                                             defaults.sync();
                                           });
    std::string last;
    const QImage first = test::awaitServedShot(*app, [](const QImage& s) {
      return s.width() > 1000 && test::menuBand(s) < 100 ? "" : "no painted window";
    }, last);
    EXPECT_FALSE(first.isNull()) << last;
    // The application is returned even when it never painted, so the caller always has an object
    // to work with; the failure is already recorded, and only the click is skipped.
    if (first.isNull()) return app;
    const std::string window = *test::windowNamed("Quorvane");
    const int top = test::menuBand(first);
    // Measured from the window's middle: with a chooser 300 wide, the click lands 100 pixels right
    // of centre. Its height is half a title bar below the menu band, and `--window` makes both
    // relative to the window, wherever it stands on the screen.
    const int libraryX = first.width() / 2 + TitleBar::chooserWidth / 3;
    xdo({"mousemove", "--window", window, std::to_string(libraryX), std::to_string(top + TitleBar::barHeight / 2),
         "click", "1"});
    return app;
  }
  // Palette colours differ between light and dark, so every expected colour must be resolved for
  // the appearance the application was started in.
  QColor c(const DynamicColor& d) const { return d.resolve(look); }
  QString name(const char* step) const { return QString::fromLatin1(step) + u'-' + QLatin1String(GetParam()); }

  bool dark = false;
  Appearance look = Appearance::light;
  QTemporaryDir scratch;
  static inline QThread* portalThread = nullptr;
  static inline MotionPortal* portal = nullptr;
  static inline bool portalReady = false;
};

TEST_P(ReelyardScreensX11, WithoutAKeyTheSectionOffersToConnect) {
  // Each test sets the key account itself before launching, so none depends on what an earlier one
  // saved.
  ASSERT_TRUE(Keychain::save(QString(), QString::fromLatin1(DrovikClient::keyAccount)));
  test::FakeReelyard fake;
  auto app = launch(fake);
  std::string last;
  // The panel's disc and its prominent accent-blue button.
  const QImage panel = test::awaitServedShot(*app, [&](const QImage& s) {
    if (count(s, c(Palette::control), 1) < 2500) return std::string("no disc");
    return count(s, c(Palette::accent), 1) > 300 ? std::string() : std::string("no prominent button");
  }, last);
  keep(panel.isNull() ? app->shot() : panel, name("panel"));
  ASSERT_FALSE(panel.isNull()) << last;
  // Asked only after the panel is on the screen, when the section has already been opened and had
  // its chance to send something.
  EXPECT_TRUE(fake.server.requests.empty()) << "nothing is asked without a key";
  EXPECT_TRUE(app->close().has_value());
}

// The variable `listing` drives the test: the fake reads it at each request, so a stage begins by
// changing it and then reloading with Ctrl+R. The one exception is the first failure, which comes
// from letting the held request go. The stages build on each other and can't be reordered.
TEST_P(ReelyardScreensX11, PlaceholdersPanelsGridAndBannersAsTheListingGoes) {
  ASSERT_TRUE(Keychain::save(QString::fromLatin1(test::FakeReelyard::key), QString::fromLatin1(DrovikClient::keyAccount)));
  // Hides the fixture's directory of the same name, in which launch still puts its camera clip.
  QTemporaryDir scratch;
  // A name that would load this picture if it were taken for markup.
  const QString magentaPath = scratch.filePath(QStringLiteral("magenta.png"));
  QImage magenta(120, 120, QImage::Format_RGB32);
  magenta.fill(QColor(255, 0, 255));
  ASSERT_TRUE(magenta.save(magentaPath));
  test::FakeReelyard fake;
  const char* statuses[] = {"draft", "queued", "running", "awaiting_input", "paused", "failed", "completed", "mystery_word"};
  int n = 0;
  for (const char* status : statuses) {
    // Each project differs in its numbers: the fourth, n = 3, has 3 scenes, lasts 60 + 21 = 81
    // seconds and was updated on day 04. The day is a "0" before one digit, so the list can't grow
    // past nine statuses as it stands.
    Json head{{"id", "p" + std::to_string(n)}, {"name", std::string("Project ") + status}, {"status", status},
              {"sceneCount", n}, {"durationSeconds", 60 + 7 * n}, {"updatedAt", "2026-03-0" + std::to_string(n + 1) + "T10:00:00Z"}};
    if (n == 0) head["name"] = "<b>x</b><img src=\"file://" + magentaPath.toStdString() + "\">";
    fake.addProject({}, head);
    ++n;
  }
  // The first listing waits; then it fails, comes back empty, and then full.
  enum class Listing { held, failing, empty, full, failingAgain } listing = Listing::held;
  // An empty optional leaves the request to the fake's own answer, which for the listing is the
  // projects added above.
  fake.before = [&](const test::RecordedRequest& r) -> std::optional<test::FakeReply> {
    if (r.path() == QLatin1String("/v1/workspaces"))
      return test::FakeReply{200, R"({"workspaces":[{"id":"w1","name":"Team"},{"id":"w2","name":"Home"}]})"};
    if (r.path() == QLatin1String("/v1/accounts")) return test::FakeReply{200, "[]"};
    if (r.path() != QLatin1String("/v1/reelyard/projects")) return std::nullopt;
    switch (listing) {
      case Listing::held: {
        // The answer is fixed when the request arrives and only its sending waits. Leaving `held`
        // therefore releases a 500, whatever the next stage is, and the first listing ends as the
        // failure.
        test::FakeReply held{500, R"({"error":{"message":"The service is down for maintenance."}})"};
        held.heldUntil = [&] { return listing != Listing::held; };
        return held;
      }
      case Listing::failing:
      case Listing::failingAgain:
        return test::FakeReply{500, R"({"error":{"message":"The service is down for maintenance."}})"};
      case Listing::empty: return test::FakeReply{200, R"({"projects":[]})"};
      case Listing::full: return std::nullopt;
    }
    return std::nullopt;
  };
  // A chosen workspace the service no longer has: dropped, with a notice.
  auto app = launch(fake, QStringLiteral("gone"));
  std::string last;
  const auto listings = [&] { return fake.requestsTo(QStringLiteral("GET"), QStringLiteral("/reelyard/projects")).size(); };
  ASSERT_TRUE(test::pollUntil([&] { return listings() > 0; }, 30s));

  // Placeholder cards, standing still under reduced motion.
  const QColor blockFill = c(Palette::control);
  const QImage skeleton = test::awaitServedShot(*app, [&](const QImage& s) {
    return count(s, blockFill, 1) > 60000 ? "" : "no placeholder cards";
  }, last);
  keep(skeleton.isNull() ? app->shot() : skeleton, name("skeleton"));
  ASSERT_FALSE(skeleton.isNull()) << last;
  QThread::msleep(500);
  // Taken half a second after the first picture, long enough for a moving band to have shifted.
  // Both pictures are counted in the same way, so the difference comes from the screen alone.
  const QImage still = app->shot().convertToFormat(QImage::Format_RGB32);
  // A moving shimmer band changes thousands of pixels; a spinner elsewhere a few.
  EXPECT_NEAR(count(still, blockFill, 1), count(skeleton, blockFill, 1), 200) << "the placeholders moved";

  const QColor red = c(Palette::red);
  // No reload here: the change itself meets the held reply's condition.
  listing = Listing::failing;
  const QImage failed = test::awaitServedShot(*app, [&](const QImage& s) {
    // The wide slack of 40 also takes in the blended edges of red shapes and letters. The
    // placeholders must be gone too, or the picture could be one from the changeover.
    return count(s, blockFill, 1) < 40000 && count(s, red, 40) > 20 ? "" : "no failure panel";
  }, last);
  keep(failed.isNull() ? app->shot() : failed, name("failed"));
  ASSERT_FALSE(failed.isNull()) << last;

  ASSERT_TRUE(app->focus());
  listing = Listing::empty;
  // Counted before the key is pressed, so only a request made after the change of `listing` can
  // satisfy the wait. A key press may get lost, so it is repeated every 2 seconds; an extra reload
  // does no harm, as it gets the same answer.
  const std::size_t before = listings();
  ASSERT_TRUE(test::pollUntil([&] {
    xdo({"key", "--clearmodifiers", "ctrl+r"});
    return test::pollUntil([&] { return listings() > before; }, 2s);
  }, 30s));
  const QImage empty = test::awaitServedShot(*app, [&](const QImage& s) {
    return count(s, red, 1) < 10 && count(s, c(Palette::accent), 1) > 300 ? "" : "no empty panel";
  }, last);
  keep(empty.isNull() ? app->shot() : empty, name("empty"));
  ASSERT_FALSE(empty.isNull()) << last;

  listing = Listing::full;
  const std::size_t emptyListings = listings();
  ASSERT_TRUE(test::pollUntil([&] {
    xdo({"key", "--clearmodifiers", "ctrl+r"});
    return test::pollUntil([&] { return listings() > emptyListings; }, 2s);
  }, 30s));
  // Every badge's tint on its raised back over the poster, the chips and the
  // activity bars of the two busy projects.
  const QColor poster = c(Palette::sunken);
  // Two layers, in the order they are painted: the badge's back at 0.94 over the poster, then the
  // tone at 0.16 over that. For a back channel of 100 and a tone channel of 200 the tint is 84 +
  // 32 = 116.
  const QColor raised = blended(poster, c(Palette::elevated), 0.94);
  const std::map<std::string, QColor> tints = {
      {"secondary", blended(raised, QColor(dark ? 0x8A92A2 : 0x667085), 0.16)},
      {"accent", blended(raised, c(Palette::accent), 0.16)},
      {"amber", blended(raised, c(Palette::amber), 0.16)},
      {"red", blended(raised, c(Palette::red), 0.16)},
      {"green", blended(raised, c(Palette::green), 0.16)},
  };
  const QColor chip = blended(poster, Qt::black, 0.62);
  const QColor bar = blended(poster, c(Palette::accent), 0.5);
  const QImage grid = test::awaitServedShot(*app, [&](const QImage& s) {
    // The first tint that is short is named in the failure message, which tells which badge is
    // missing.
    for (const auto& [tone, colour] : tints)
      if (count(s, colour) < 150) return "no " + tone + " badge";
    if (count(s, chip) < 300) return std::string("no length chips");
    if (count(s, bar) < 400) return std::string("no activity bars");
    return std::string();
  }, last);
  keep(grid.isNull() ? app->shot() : grid, name("grid"));
  ASSERT_FALSE(grid.isNull()) << last;
  EXPECT_EQ(count(grid, QColor(255, 0, 255), 0), 0) << "a name was taken for markup";
  // The grid has some plain red of its own, so the error banner is later looked for as red beyond
  // this number.
  const int badgeReds = count(grid, red, 1);

  // No project's name contains these letters, so the filter leaves no card.
  ASSERT_TRUE(xdo({"type", "--delay", "40", "zzzz"}));
  const QImage nothing = test::awaitServedShot(*app, [&](const QImage& s) {
    return count(s, tints.at("green")) < 50 && count(s, c(Palette::control), 1) > 2500 ? "" : "still the grid";
  }, last);
  keep(nothing.isNull() ? app->shot() : nothing, name("nothing-matches"));
  ASSERT_FALSE(nothing.isNull()) << last;
  // With no card left, the amber comes from the dropped workspace's banner alone.
  EXPECT_GT(count(nothing, c(Palette::amber), 1), 40);
  // Clears the filter, since the last stage needs the cards back to show that they outlive a
  // failed reload.
  for (const char* key : {"ctrl+a", "BackSpace"}) ASSERT_TRUE(xdo({"key", "--clearmodifiers", key}));

  // The same answer as `failing`, but now with projects already on the screen: they must stay,
  // with the error in a banner above them instead of a panel in their place.
  listing = Listing::failingAgain;
  const std::size_t fullListings = listings();
  ASSERT_TRUE(test::pollUntil([&] {
    xdo({"key", "--clearmodifiers", "ctrl+r"});
    return test::pollUntil([&] { return listings() > fullListings; }, 2s);
  }, 30s));
  const QImage banners = test::awaitServedShot(*app, [&](const QImage& s) {
    if (count(s, tints.at("green")) < 150) return std::string("the grid is gone");
    return count(s, red, 1) > badgeReds + 40 ? std::string() : std::string("no error banner");
  }, last);
  keep(banners.isNull() ? app->shot() : banners, name("banners"));
  ASSERT_FALSE(banners.isNull()) << last;
  EXPECT_TRUE(app->close().has_value());
}

// Text selected in the dropped workspace's banner stays selected while the
// listing is loaded again (Ctrl+R): the banner shows the same words.
TEST_P(ReelyardScreensX11, ASelectionInABannerSurvivesAReload) {
  ASSERT_TRUE(Keychain::save(QString::fromLatin1(test::FakeReelyard::key), QString::fromLatin1(DrovikClient::keyAccount)));
  test::FakeReelyard fake;
  fake.addProject({}, {{"id", "p1"}, {"name", "Launch"}, {"status", "completed"}});
  fake.before = [&](const test::RecordedRequest& r) -> std::optional<test::FakeReply> {
    if (r.path() == QLatin1String("/v1/workspaces"))
      return test::FakeReply{200, R"({"workspaces":[{"id":"w1","name":"Team"}]})"};
    if (r.path() == QLatin1String("/v1/accounts")) return test::FakeReply{200, "[]"};
    return std::nullopt;
  };
  // The service lists only "w1", so the stored "gone" is dropped and the notice about it is the
  // banner under test.
  auto app = launch(fake, QStringLiteral("gone"));
  std::string last;
  const auto listings = [&] { return fake.requestsTo(QStringLiteral("GET"), QStringLiteral("/reelyard/projects")).size(); };
  // The amber banner's band: the rows holding its warning mark's amber.
  const QColor amber = c(Palette::amber);
  QRect band;
  const QImage shown = test::awaitServedShot(*app, [&](const QImage& s) -> std::string {
    if (listings() == 0) return "not listed yet";
    // Started afresh for each shot, so amber seen in an earlier one can't stretch the band. It
    // lives outside the lambda because the drag below is placed by the last shot's band.
    band = QRect();
    for (int y = 0; y < s.height(); ++y)
      for (int x = 0; x < s.width() / 3; ++x)
        if (std::abs(qRed(s.pixel(x, y)) - amber.red()) <= 1 && std::abs(qGreen(s.pixel(x, y)) - amber.green()) <= 1 &&
            std::abs(qBlue(s.pixel(x, y)) - amber.blue()) <= 1)
          band |= QRect(x, y, 1, 1);
    return band.height() >= 8 ? "" : "no workspace banner";
  }, last);
  keep(shown.isNull() ? app->shot() : shown, name("banner"));
  // With the mark ending at x = 50, the message area runs from 62 to 481.
  ASSERT_FALSE(shown.isNull()) << last;
  // The message starts past the mark; a drag along its middle line selects it.
  const QRect message(band.right() + 12, band.top(), 420, band.height());
  // Compares with the banner before the drag, pixel by pixel and without slack, so a selection's
  // background counts and changes elsewhere in the window don't.
  const auto changed = [&](const QImage& s) {
    int n = 0;
    for (int y = message.top(); y <= message.bottom(); ++y)
      for (int x = message.left(); x <= message.right(); ++x) n += s.pixel(x, y) != shown.pixel(x, y);
    return n;
  };
  const std::string window = *test::windowNamed("Quorvane");
  const std::string y = std::to_string(band.center().y());
  ASSERT_TRUE(xdo({"mousemove", "--window", window, std::to_string(message.left()), y, "mousedown", "1"}));
  // A stop on the way with the button held, so the application sees a drag in steps and not one
  // jump from press to release.
  ASSERT_TRUE(xdo({"mousemove", "--window", window, std::to_string(message.left() + 200), y}));
  ASSERT_TRUE(xdo({"mousemove", "--window", window, std::to_string(message.right()), y, "mouseup", "1"}));
  const QImage selected = test::awaitServedShot(*app, [&](const QImage& s) {
    return changed(s) > 300 ? "" : "nothing selected";
  }, last);
  keep(selected.isNull() ? app->shot() : selected, name("banner-selected"));
  ASSERT_FALSE(selected.isNull()) << last;
  // The measure for "still selected": if 4000 pixels changed, the selection counts as lost once
  // fewer than 2000 differ.
  const int marked = changed(selected);

  const std::size_t before = listings();
  ASSERT_TRUE(xdo({"key", "--clearmodifiers", "ctrl+r"}));
  ASSERT_TRUE(test::pollUntil([&] { return listings() > before; }, 30s)) << "no new listing";
  // The listing is answered at once; the selection must outlast it.
  const QImage lost = test::awaitServedShot(*app, [&](const QImage& s) {
    // This wait is meant to run out. A null picture means that no shot in 3 seconds had lost the
    // selection, so the check below expects null, unlike the other waits.
    return changed(s) < marked / 2 ? "" : "still selected";
  }, last, 3s);
  keep(lost.isNull() ? app->shot() : lost, name("banner-after-reload"));
  EXPECT_TRUE(lost.isNull()) << "the reload dropped the selection";
  EXPECT_TRUE(app->close().has_value());
}

// Each test runs once for each word, which is handed to the application, picks the expected
// colours and ends the picture names.
INSTANTIATE_TEST_SUITE_P(Appearances, ReelyardScreensX11, ::testing::Values("light", "dark"));

}  // namespace
}  // namespace qv

#include "ReelyardScreensX11Tests.moc"
