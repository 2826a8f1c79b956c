// The studio's alerts, each raised as a user meets it while the main window is
// active, on a desktop with a window manager: the alert is the topmost client in
// the manager's stacking order, its frame is centred over the window's within
// 10 pixels, and its title and text show whole. A table of what each alert showed
// and a shot of the screen with it are kept beside the test. A close of the window
// while an alert is open still closes the window, and an alert the user moved
// away from the centre stays where it was put.
#include "app_windows/StudioWindowFixture.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace qv {
namespace {

using namespace std::chrono_literals;

xcb_connection_t* connection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(const char* name) {
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(connection(), xcb_intern_atom(connection(), 0, uint16_t(std::strlen(name)), name), nullptr);
  const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
  std::free(reply);
  return value;
}

// The manager's client windows from the bottom to the top.
std::vector<xcb_window_t> stacking() {
  xcb_connection_t* c = connection();
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      c, xcb_get_property(c, 0, root, atom("_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW, 0, 1024), nullptr);
  std::vector<xcb_window_t> windows;
  if (reply) {
    const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
    windows.assign(ids, ids + xcb_get_property_value_length(reply) / 4);
    std::free(reply);
  }
  return windows;
}

void sendClose(const QWidget& window) {
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = xcb_window_t(window.internalWinId());
  event.type = atom("WM_PROTOCOLS");
  event.data.data32[0] = atom("WM_DELETE_WINDOW");
  event.data.data32[1] = XCB_CURRENT_TIME;
  xcb_send_event(connection(), 0, event.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
  xcb_flush(connection());
}

QString artefacts() {
  const QString dir = QStringLiteral(QV_ARTEFACTS_DIR);
  QDir().mkpath(dir);
  return dir;
}

struct Seen {
  QString name;
  bool inFront = false;
  QPoint offCentre;
  std::vector<test::WindowFault> faults;
};

class WindowAlerts : public test::StudioWindowFixture {
 protected:
  Seen look(const Alert& alert, QWidget& shown) {
    Seen seen{alert.name, false, {}, {}};
    // The manager restacks a moment after the map.
    test::pollUntil([&] { return !stacking().empty() && stacking().back() == xcb_window_t(shown.winId()); }, 2s);
    const std::vector<xcb_window_t> order = stacking();
    seen.inFront = !order.empty() && order.back() == xcb_window_t(shown.winId());
    seen.offCentre = test::managedFrame(shown).center() - test::managedFrame(window()).center();
    seen.faults = test::auditWidgets(shown);
    const std::vector<test::WindowFault> title = test::auditTitle(shown);
    seen.faults.insert(seen.faults.end(), title.begin(), title.end());
    QString file = alert.name;
    file.replace(QLatin1Char(' '), QLatin1Char('-'));
    QGuiApplication::primaryScreen()->grabWindow(0).save(artefacts() + QStringLiteral("/alert-") + file.toLower() +
                                                        QStringLiteral(".png"));
    return seen;
  }
};

TEST_F(WindowAlerts, EachAlertIsInFrontCentredAndWhole) {
  openMainWindow();
  std::vector<Seen> table;
  for (const Alert& alert : alerts()) {
    window().activateWindow();
    ASSERT_TRUE(test::pollUntil([&] { return window().isActiveWindow(); })) << alert.name.toStdString();
    whileShown(alert, [&](QWidget& shown) { table.push_back(look(alert, shown)); });
  }
  ASSERT_EQ(table.size(), alerts().size());

  QFile out(artefacts() + QStringLiteral("/alerts.txt"));
  ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QTextStream text(&out);
  text << "alert | in front | off centre (x, y) | faults\n";
  for (const Seen& s : table) {
    text << s.name << " | " << (s.inFront ? "yes" : "no") << " | " << s.offCentre.x() << ", " << s.offCentre.y()
         << " | " << s.faults.size() << "\n";
    EXPECT_TRUE(s.inFront) << s.name.toStdString() << " is not the topmost window";
    EXPECT_LE(std::abs(s.offCentre.x()), 10) << s.name.toStdString();
    EXPECT_LE(std::abs(s.offCentre.y()), 10) << s.name.toStdString();
    EXPECT_EQ(test::describe(s.faults), "") << s.name.toStdString();
  }
}

// As the manager moves a window the user drags: a configure of the client
// window, the frame following it.
void dragTo(const QWidget& window, QPoint clientTopLeft) {
  const uint32_t values[] = {uint32_t(clientTopLeft.x()), uint32_t(clientTopLeft.y())};
  xcb_configure_window(connection(), xcb_window_t(window.internalWinId()), XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y,
                       values);
  xcb_flush(connection());
}

TEST_F(WindowAlerts, AnAlertTheUserMovedStaysWhereItWasPut) {
  openMainWindow();
  const Alert about = alerts().back();
  ASSERT_EQ(about.name, QStringLiteral("About"));
  QRect centred, moved;
  whileShown(about, [&](QWidget& shown) {
    centred = test::managedFrame(shown);
    dragTo(shown, shown.geometry().topLeft() + QPoint(-300, 200));
    ASSERT_TRUE(test::pollUntil([&] { return test::managedFrame(shown).topLeft() != centred.topLeft(); }));
    // Settled where the drag left it: a placement that fought back would move it again.
    ASSERT_TRUE(test::waitForFrame(shown));
    moved = test::managedFrame(shown);
  });
  ASSERT_FALSE(centred.isEmpty());
  EXPECT_EQ(moved.topLeft() - centred.topLeft(), QPoint(-300, 200));
}

TEST_F(WindowAlerts, ClosingTheWindowWhileAnAlertIsOpenClosesIt) {
  openMainWindow();
  engine().setErrorMessage(QStringLiteral("No camera found."));
  ASSERT_TRUE(test::pollUntil([] { return test::shownWindows().size() == 2; }));
  sendClose(window());
  EXPECT_TRUE(test::pollUntil([&] { return !window().isVisible(); }, 5s));
  EXPECT_EQ(engine().errorMessage(), std::nullopt) << "the dismissed alert takes its message with it";
}

}  // namespace
}  // namespace qv
