// The small shared pieces of the video-project screens, drawn offscreen in
// light and dark: badge and chip colours by pixel, state panels and banners
// keeping service texts as written, the refresh button's loading state and
// shortcut, and the one way service addresses reach the desktop.

#include "OpenedPages.h"

#include "app/reelyard/RYBanner.h"
#include "app/reelyard/RYChip.h"
#include "app/reelyard/RYPalette.h"
#include "app/reelyard/RYPlainText.h"
#include "app/reelyard/RYRefreshButton.h"
#include "app/reelyard/RYShimmer.h"
#include "app/reelyard/RYSkeletonBlock.h"
#include "app/reelyard/RYStateView.h"
#include "app/reelyard/RYStatusBadge.h"
#include "app/shell/ApplicationAppearance.h"
#include "app/shell/ServiceAddressOpen.h"
#include "reelyard/RYStatusWords.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>

namespace qv {
namespace {

// `over` laid on `under` at `alpha`, as the painter composes them.
QColor blended(const QColor& under, const QColor& over, double alpha) {
  // Each channel is mixed on its own and rounded to the nearest whole number. Black at 0.62 over a
  // channel of 200 gives 200 * 0.38 = 76. The result is opaque; the alpha of either colour is not
  // looked at.
  const auto mix = [&](double u, double o) { return int(std::lround(u * (1 - alpha) + o * alpha)); };
  return QColor(mix(under.red(), over.red()), mix(under.green(), over.green()), mix(under.blue(), over.blue()));
}

// Compares channel by channel, so the slack is not summed: with the default of 3, 76 against 79
// passes and 76 against 80 does not. It absorbs rounding in the painter; alpha is not compared.
bool near(const QColor& a, const QColor& b, int slack = 3) {
  return std::abs(a.red() - b.red()) <= slack && std::abs(a.green() - b.green()) <= slack &&
         std::abs(a.blue() - b.blue()) <= slack;
}

// The widget drawn over a plain ground of `ground` in the given appearance.
QImage drawn(QWidget& w, bool dark, const QColor& ground) {
  // The palette comes first because it is how the widget learns whether to draw light or dark.
  w.setPalette(dark ? darkPalette() : lightPalette());
  w.resize(w.sizeHint());
  QImage image(w.size(), QImage::Format_ARGB32);
  image.fill(ground);
  // DrawChildren without DrawWindowBackground keeps Qt from filling the widget's background, so
  // `ground` stays visible wherever the widget itself paints nothing or paints translucently. The
  // pixel checks depend on that.
  w.render(&image, {}, {}, QWidget::DrawChildren);
  return image;
}

TEST(ReelyardPieces, BadgesAreTintedWithTheirStatusColourOnAClearOrRaisedBack) {
  const QColor ground(40, 90, 160);
  // Seven words in two appearances, on and off a poster, make 28 badges. "mystery_word" stands for
  // a status the app does not know, which must still get a colour and a label.
  for (bool dark : {false, true})
    for (const char* word : {"draft", "awaiting_input", "paused", "failed", "completed", "queued", "mystery_word"})
      for (bool onPoster : {false, true}) {
        SCOPED_TRACE(std::string(word) + (dark ? " dark" : " light") + (onPoster ? " on poster" : ""));
        RYStatusBadge badge(QString::fromLatin1(word), onPoster);
        const QImage image = drawn(badge, dark, ground);
        const Appearance a = dark ? Appearance::dark : Appearance::light;
        const QColor tint = RYPalette::ofStatus(statusColor(QString::fromLatin1(word))).resolve(a);
        // On a poster the badge first lays a raised fill at 0.94 over the ground, otherwise the
        // ground itself is the back. The tint then goes on top at 0.16: a back channel of 160
        // under a tint channel of 0 comes out as 134.
        const QColor back = onPoster ? blended(ground, RYPalette::raisedFill.resolve(a), 0.94) : ground;
        // Inside the capsule, right of the text: the back with 16 % of the tint.
        const QColor seen = image.pixelColor(image.width() - 5, image.height() / 2);
        EXPECT_TRUE(near(seen, blended(back, tint, 0.16))) << seen.name().toStdString();
        // The corner lies outside the capsule.
        EXPECT_EQ(image.pixelColor(0, 0), ground);
        EXPECT_EQ(badge.height(), 22);
        // The expected spinner and name come from the shared status functions, so this checks that
        // the badge follows them, not which words count as busy.
        EXPECT_EQ(badge.showsSpinner(), isBusyStatus(QString::fromLatin1(word)));
        EXPECT_EQ(badge.accessibleName(), statusLabel(QString::fromLatin1(word)));
      }
}

TEST(ReelyardPieces, ChipsAreWhiteOnTranslucentBlackOrTextOnAccentOnTheirTint) {
  const QColor ground(200, 200, 200);
  for (bool dark : {false, true}) {
    RYChip plain(QStringLiteral("1:05"));
    const QImage p = drawn(plain, dark, ground);
    // Row 2 of the 20 pixel high chip is inside its shape but close to the top edge, away from the
    // text. Black at 0.62 over the ground of 200 should read about 76 in each channel.
    EXPECT_TRUE(near(p.pixelColor(p.width() / 2, 2), blended(ground, Qt::black, 0.62)));
    RYChip tinted(QStringLiteral("1:05"), RYPalette::green);
    const QImage t = drawn(tinted, dark, ground);
    // The tint is expected as it is, with no ground mixed in: a tinted chip is opaque, unlike the
    // plain one.
    EXPECT_TRUE(near(t.pixelColor(t.width() / 2, 2), RYPalette::green.resolve(dark ? Appearance::dark : Appearance::light)));
    EXPECT_EQ(plain.height(), 20);
  }
}

TEST(ReelyardPieces, StatePanelsAndBannersShowServiceTextsAsWrittenWithinTheirBounds) {
  // Read as rich text this would turn bold and try to load a local file, so it shows whether a
  // service's text is ever taken for markup.
  const QString markup = QStringLiteral("<b>x</b><img src=\"file:///etc/hostname\">");
  // The runs of 60 and 300 letters hold no space to break at, so they would push the label past
  // its 400 pixel bound if its width simply followed the text.
  RYStateView withMessage(QStringLiteral("wifi.exclamationmark"), QStringLiteral("Couldn't load your projects"),
                          markup + QString(60, u'w') + QStringLiteral(" long words follow ") + QString(300, u'x'),
                          RYPalette::red);
  withMessage.resize(900, 600);
  withMessage.show();
  // Lets the layout run, since the label's width is read below.
  QApplication::processEvents();
  QLabel* message = withMessage.messageLabel();
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->textFormat(), Qt::PlainText);
  EXPECT_LE(message->width(), 400);
  EXPECT_TRUE(message->textInteractionFlags() & Qt::TextSelectableByMouse);
  EXPECT_EQ(withMessage.titleLabel()->textFormat(), Qt::PlainText);
  QPushButton* again = withMessage.addAction(QStringLiteral("Try Again"), true);
  EXPECT_EQ(again->text(), QStringLiteral("Try Again"));

  // Without a message no label is made at all, so messageLabel() gives null and callers must check
  // for it.
  RYStateView bare(QStringLiteral("film.stack"), QStringLiteral("No Reelyard projects yet"), std::nullopt,
                   RYPalette::secondaryText);
  EXPECT_EQ(bare.messageLabel(), nullptr);

  bool dismissed = false;
  // Passing a callback is what gives a banner its dismiss button; the notice at the end passes
  // none and gets a null dismissButton().
  RYBanner banner(markup + QString(2000, u'y'), RYPalette::red, [&] { dismissed = true; });
  // At 500 pixels wide, 2000 letters need far more than three lines, so the height check below
  // really tests the cap.
  banner.resize(500, banner.sizeHint().height());
  banner.show();
  EXPECT_EQ(banner.messageLabel()->textFormat(), Qt::PlainText);
  EXPECT_LE(banner.messageLabel()->height(), 3 * banner.messageLabel()->fontMetrics().lineSpacing());
  ASSERT_NE(banner.dismissButton(), nullptr);
  EXPECT_EQ(banner.dismissButton()->accessibleName(), QStringLiteral("Dismiss"));
  banner.dismissButton()->click();
  EXPECT_TRUE(dismissed);
  // A tooltip shows such a text as written too.
  const QString tip = verbatimToolTip(markup);
  // The tip has to count as rich text for Qt, or the escaped characters would be shown as &lt; and
  // &quot; instead of being turned back into the original signs.
  EXPECT_TRUE(Qt::mightBeRichText(tip));
  EXPECT_FALSE(tip.contains(QStringLiteral("<img")));
  EXPECT_TRUE(tip.contains(QStringLiteral("&lt;img src=&quot;file:///etc/hostname&quot;&gt;")));
  RYBanner notice(QStringLiteral("The Drovik workspace you chose is no longer available."), RYPalette::amber);
  EXPECT_EQ(notice.dismissButton(), nullptr);
}

TEST(ReelyardPieces, TheRefreshButtonIgnoresClicksAndCtrlRWhileLoadingWithoutMoving) {
  QWidget window;
  auto* button = new RYRefreshButton(&window);
  int pressed = 0;
  QObject::connect(button, &QPushButton::clicked, [&] { ++pressed; });
  window.resize(200, 100);
  window.show();
  // Window shortcuts only fire in the active window, so the test waits for activation before it
  // sends any key.
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  EXPECT_TRUE(button->toolTip().endsWith(QStringLiteral("(Ctrl+R)")));
  // The key goes to the window, not to the button, so it can reach the button only through its
  // shortcut.
  QTest::keyClick(window.windowHandle(), Qt::Key_R, Qt::ControlModifier);
  // A shortcut presses the button as a click would be seen: a moment later.
  EXPECT_TRUE(test::pollUntil([&] { return pressed == 1; }, std::chrono::seconds(2)));
  const QRect before = button->geometry();
  button->setLoading(true);
  // A disabled QPushButton ignores both its shortcut and click(), so this one state blocks both
  // ways of pressing.
  EXPECT_FALSE(button->isEnabled());
  QTest::keyClick(window.windowHandle(), Qt::Key_R, Qt::ControlModifier);
  button->click();
  // A shortcut press arrives a moment late, so the count is read only after a wait; checked at
  // once, a wrong press could go unnoticed.
  QTest::qWait(300);
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(button->geometry(), before);
  button->setLoading(false);
  // click() emits the signal before it returns, so no polling is needed here.
  button->click();
  EXPECT_EQ(pressed, 2);
}

TEST(ReelyardPieces, SkeletonBlocksShimmerOnlyWhileShown) {
  RYSkeletonBlock block(8);
  EXPECT_FALSE(block.shimmer()->isRunning());
  block.resize(200, 40);
  block.show();
  // Checked right after show() and, below, right after hide(), without waiting: the animation must
  // follow visibility directly, so hidden blocks cost no repaints.
  EXPECT_TRUE(block.shimmer()->isRunning());
  block.hide();
  EXPECT_FALSE(block.shimmer()->isRunning());
  // The band: 0.6 of the width wide, from just left of the block to just right of it.
  const QRectF area(0, 0, 100, 10);
  // For a width of 100 the band is 60 wide. At phase 0 it spans -60 to 0 and at phase 1 it spans
  // 100 to 160, so it is just out of sight at both ends and the loop can restart without a visible
  // jump.
  EXPECT_EQ(RYShimmer::band(area, 0), QRectF(-60, 0, 60, 10));
  EXPECT_EQ(RYShimmer::band(area, 1), QRectF(100, 0, 60, 10));
}

TEST(ReelyardPieces, OnlyWebAddressesWithAHostReachTheDesktop) {
  // One recorder per scheme, including the refused ones, so an address that reached the desktop is
  // noticed even if the function answered false.
  test::OpenedPages http(QStringLiteral("http"));
  test::OpenedPages https(QStringLiteral("https"));
  test::OpenedPages file(QStringLiteral("file"));
  test::OpenedPages smb(QStringLiteral("smb"));
  const std::pair<const char*, bool> cases[] = {
      {"https://drovik.example/reelyard/p1", true},
      {"HTTP://drovik.example/", true},
      {"file:///etc/passwd", false},
      {"smb://server/share", false},
      {"javascript:alert(1)", false},
      {"https:///nohost", false},
      {"/reelyard/p1", false},
      {"", false},
  };
  for (const auto& [address, opens] : cases) {
    SCOPED_TRACE(address);
    EXPECT_EQ(openServiceAddress(QUrl(QString::fromLatin1(address)), nullptr), opens);
  }
  // Two rows are expected to open, one under each scheme, so the two recorders together must hold
  // exactly two pages.
  EXPECT_EQ(http.pages.size() + https.pages.size(), 2u);
  EXPECT_TRUE(file.pages.empty());
  EXPECT_TRUE(smb.pages.empty());
}

}  // namespace
}  // namespace qv
