// The painted controls of the output dock and the title bar in a right-to-left
// window: each one painted right to left is its left-to-right picture mirrored
// about the vertical axis wherever no text lies (to within the sampling of
// antialiased edges); each run of text sits where the mirror puts it (the letters
// themselves are not mirrored); and the parts a user presses lie under the
// mirrored drawing.
#include "ControlPaint.h"
#include "EngineFixture.h"

#include "app/controls/LevelMeter.h"
#include "app/controls/OutputCard.h"
#include "app/controls/Palette.h"
#include "app/controls/Segmented.h"
#include "app/controls/ToneLabel.h"
#include "app/dock/MicMeterCard.h"
#include "app/dock/RecordCard.h"
#include "app/root/ExtensionStatusPill.h"
#include "engine/StudioEngine.h"
#include "engine/VirtualCameraControl.h"

#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qv {
namespace {

using test::render;

// Shown first: a widget that places its children as it is resized does so once
// the pending resize arrives.
QImage paintedIn(QWidget& widget, Qt::LayoutDirection direction) {
  if (!widget.isVisible()) widget.show();
  widget.setLayoutDirection(direction);
  return render(widget);
}

QImage mirrored(const QImage& image) { return image.mirrored(true, false); }

// Antialiased edges are sampled a little differently either way round (a rounded
// corner's partly covered pixels differ by a few percent); a shape a pixel out of
// place differs by its whole colour.
constexpr int edgeSampling = 12;

QRect mirrored(const QRect& rect, int width) { return {width - rect.x() - rect.width(), rect.y(), rect.width(), rect.height()}; }

// The largest difference of one colour channel between the two pictures, over
// the pixels `spared` leaves (all when it is empty); where it is, in `at`.
int largestDifference(const QImage& a, const QImage& b, const std::function<bool(QPoint)>& spared, QPoint* at = nullptr) {
  if (a.size() != b.size()) return 256;
  int largest = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      if (spared && spared({x, y})) continue;
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
      if (d > largest) {
        largest = d;
        if (at) *at = {x, y};
      }
    }
  return largest;
}

// The box of the pixels where `image` differs from `ground` (the same control
// painted without the text): the ink of what was added.
QRect inkBox(const QImage& image, const QImage& ground) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y), q = ground.pixel(x, y);
      if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) > 48)
        box |= QRect(x, y, 1, 1);
    }
  return box;
}

std::string describe(const QRect& r) {
  return "(" + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height()) + ")";
}

// A run of text painted right to left covers what the mirrored left-to-right
// run covers, give or take the letters' own side bearings.
::testing::AssertionResult inkMirrored(const QRect& leftToRight, const QRect& rightToLeft, int width, int slack = 3) {
  if (leftToRight.isEmpty() || rightToLeft.isEmpty()) return ::testing::AssertionFailure() << "no ink";
  const QRect expected = mirrored(leftToRight, width);
  if (std::abs(expected.left() - rightToLeft.left()) <= slack && std::abs(expected.right() - rightToLeft.right()) <= slack &&
      expected.top() == rightToLeft.top() && expected.bottom() == rightToLeft.bottom())
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "right to left the ink is at " << describe(rightToLeft) << ", the mirror of "
                                       << describe(leftToRight) << " is " << describe(expected);
}

const QColor knobColour(0, 200, 0);

// A solid round knob: symmetric, so its mirror is itself.
class RoundKnob : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(knobColour);
    painter.drawEllipse(QRectF(rect()));
  }
};

OutputCard::Content cardContent(QString title, QString state, QString detail, QString shortcut, bool active) {
  return {std::move(title), std::move(state), std::move(detail), std::move(shortcut), active, Palette::red, Palette::redText, false};
}

constexpr int cardWidth = 361;

TEST(RightToLeftPaint, OutputCardIsItsMirrorWithTheKnobLeadingAndTextRunsInPlace) {
  for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
    test::AppearanceScope scope(appearance);
    for (const bool active : {false, true}) {
      SCOPED_TRACE(std::string(appearance == Appearance::dark ? "dark" : "light") + (active ? ", on" : ", off"));
      const OutputCard::Content full = cardContent(QStringLiteral("Record"), QStringLiteral("00:01:02"),
                                                   QStringLiteral("1080p · 30 fps · separate tracks"),
                                                   QStringLiteral("Ctrl+Shift+R"), active);
      OutputCard card(full, [] {}, new RoundKnob);
      card.resize(cardWidth, 60);
      const QImage ltr = paintedIn(card, Qt::LeftToRight);
      const QRect knobLtr = card.knob()->geometry();
      const QImage rtl = paintedIn(card, Qt::RightToLeft);

      // The knob, the pressable picture, changes sides with the drawing.
      EXPECT_EQ(card.knob()->geometry(), mirrored(knobLtr, cardWidth));
      EXPECT_EQ(card.knob()->geometry().right(), cardWidth - 10 - 1);
      // Outside the text column the card is its exact mirror: ground, border, knob.
      const auto textColumn = [](QPoint p) { return p.x() >= 10 && p.x() < cardWidth - 58 && p.y() >= 6 && p.y() < 54; };
      QPoint worst;
      EXPECT_LE(largestDifference(rtl, mirrored(ltr), textColumn, &worst), edgeSampling) << "at " << worst.x() << "," << worst.y();
      EXPECT_TRUE(test::pixelNear(rtl, {cardWidth - 30, 30}, knobColour));
      EXPECT_FALSE(test::pixelNear(rtl, {30, 30}, knobColour, 40));

      // Each run of text alone, against the card without text, in both directions.
      struct Run {
        const char* name;
        OutputCard::Content content;
      };
      const std::vector<Run> runs{
          {"title", cardContent(full.title, {}, {}, {}, active)},
          {"title and state", cardContent(full.title, full.state, {}, {}, active)},
          {"detail", cardContent({}, {}, full.detail, {}, active)},
          {"keyboard hint", cardContent({}, {}, {}, full.shortcut, active)},
      };
      card.setContent(cardContent({}, {}, {}, {}, active));
      const QImage groundLtr = paintedIn(card, Qt::LeftToRight);
      const QImage groundRtl = paintedIn(card, Qt::RightToLeft);
      for (const Run& run : runs) {
        card.setContent(run.content);
        const QRect inkLtr = inkBox(paintedIn(card, Qt::LeftToRight), groundLtr);
        const QRect inkRtl = inkBox(paintedIn(card, Qt::RightToLeft), groundRtl);
        EXPECT_TRUE(inkMirrored(inkLtr, inkRtl, cardWidth)) << run.name;
      }
      // Where they land right to left: the title ends at the text column's
      // leading edge, the hint starts at the trailing padding.
      card.setContent(runs[0].content);
      EXPECT_NEAR(inkBox(paintedIn(card, Qt::RightToLeft), groundRtl).right(), cardWidth - 62, 3);
      card.setContent(runs[3].content);
      EXPECT_NEAR(inkBox(paintedIn(card, Qt::RightToLeft), groundRtl).left(), 14, 3);
    }
  }
}

TEST(RightToLeftPaint, LevelMeterLightsFromTheLeadingEdge) {
  test::AppearanceScope scope(Appearance::dark);
  struct Case {
    float level;
    int lit;  // segments lit
  };
  for (const Case c : {Case{0.f, 0}, Case{0.3f, 4}, Case{0.95f, 12}}) {
    SCOPED_TRACE(c.level);
    LevelMeter meter(c.level, 12);
    meter.resize(142, 9);
    const QImage ltr = paintedIn(meter, Qt::LeftToRight);
    const QImage rtl = paintedIn(meter, Qt::RightToLeft);
    EXPECT_LE(largestDifference(rtl, mirrored(ltr), {}), edgeSampling);
    // The first segment is the rightmost; lit ones are the body ink, the last two red.
    for (int i = 0; i < 12; ++i) {
      const QRectF cell = LevelMeter::segmentRect(meter.size(), i, 12, Qt::RightToLeft);
      EXPECT_EQ(cell, QRectF(142 - (i + 1) * 10 - i * 2, 2, 10, 5)) << i;
      const DynamicColor& ink = i >= c.lit ? Palette::controlStrong : i >= 10 ? Palette::red : Palette::textBody;
      EXPECT_TRUE(test::pixelNear(rtl, cell.center().toPoint(), test::onWindow(ink))) << i;
    }
  }
  // Left to right is as it always was.
  EXPECT_EQ(LevelMeter::segmentRect({142, 9}, 0, 12, Qt::LeftToRight), QRectF(0, 2, 10, 5));
  EXPECT_EQ(LevelMeter::segmentRect({142, 9}, 0, 12, Qt::RightToLeft), QRectF(132, 2, 10, 5));
}

int choice = 0;
QString letters(const int& i) { return QString(i + 1, QLatin1Char('W')); }
QString nothing(const int&) { return {}; }

TEST(RightToLeftPaint, SegmentedPutsTheFirstOptionAtTheRightAndPressesFollow) {
  for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
    test::AppearanceScope scope(appearance);
    for (const bool mono : {false, true}) {
      SCOPED_TRACE(mono ? "mono" : "shared");
      // Unlabelled, the track and its chip are all there is: an exact mirror.
      choice = 0;
      Segmented<int> blank({0, 1, 2}, Binding<int>::to(choice), nothing, mono, 28);
      blank.resize(241, blank.sizeHint().height());
      const QImage ltr = paintedIn(blank, Qt::LeftToRight);
      const QImage rtl = paintedIn(blank, Qt::RightToLeft);
      QPoint worst;
      EXPECT_LE(largestDifference(rtl, mirrored(ltr), {}, &worst), edgeSampling) << "at " << worst.x() << "," << worst.y();
      EXPECT_TRUE(test::pixelNear(rtl, {241 - 3 - 4, rtl.height() / 2}, test::onWindow(Palette::segmentSelected)));

      // Labelled: each segment, the part a press lands on, at its mirrored place.
      Segmented<int> chooser({0, 1, 2}, Binding<int>::to(choice), letters, mono, 28);
      chooser.resize(241, chooser.sizeHint().height());
      chooser.show();
      std::vector<QRect> leftToRight;
      for (int i = 0; i < 3; ++i) leftToRight.push_back(chooser.segment(i)->geometry());
      chooser.setLayoutDirection(Qt::RightToLeft);
      for (int i = 0; i < 3; ++i) EXPECT_EQ(chooser.segment(i)->geometry(), mirrored(leftToRight[size_t(i)], 241)) << i;
      EXPECT_GT(chooser.segment(0)->x(), chooser.segment(2)->x());
      // A press at the right end chooses the first option, at the left end the last.
      for (const auto& [x, chosen] : {std::pair{chooser.segment(0)->geometry().center().x(), 0},
                                      std::pair{chooser.segment(2)->geometry().center().x(), 2}}) {
        choice = 1;
        QWidget* hit = chooser.childAt(QPoint(x, chooser.height() / 2));
        ASSERT_NE(hit, nullptr);
        QTest::mouseClick(hit, Qt::LeftButton);
        EXPECT_EQ(choice, chosen) << "pressed at " << x;
      }
    }
  }
}

// A toned label is a plain label: its words take the side their own direction
// leads from, so a translated Arabic text starts at the right of a right-to-left
// window and an English one at the left of a left-to-right window.
TEST(RightToLeftPaint, ToneLabelSetsItsTextAtTheLeadingSide) {
  test::AppearanceScope scope(Appearance::dark);
  struct Case {
    const char* text;
    Qt::LayoutDirection direction;
    bool fromTheRight;
  };
  for (const Case c : {Case{"Studio", Qt::LeftToRight, false}, Case{"استوديو", Qt::RightToLeft, true}}) {
    SCOPED_TRACE(c.text);
    ToneLabel label(Palette::textPrimary, {13});
    label.setWordWrap(false);
    label.setText(QString::fromUtf8(c.text));
    label.setAutoFillBackground(true);
    label.resize(300, 24);
    const QImage painted = paintedIn(label, c.direction);
    QImage ground = painted;
    ground.fill(painted.pixel(150, 1));
    const QRect ink = inkBox(painted, ground);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_LT(c.fromTheRight ? 299 - ink.right() : ink.left(), 4);
    EXPECT_GT(c.fromTheRight ? ink.left() : 299 - ink.right(), 150);
  }
}

class RightToLeftEnginePaint : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine_ = makeEngine();
  }
  void TearDown() override {
    engine_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EngineTest::TearDown();
  }
  std::unique_ptr<StudioEngine> engine_;
};

TEST_F(RightToLeftEnginePaint, MicrophoneCardMirrorsItsSymbolMeterAndName) {
  test::AppearanceScope scope(Appearance::dark);
  constexpr int width = 216;
  MicMeterCard card(engine_->status(), engine_->sources(), engine_->document());
  card.resize(width, 60);
  emit engine_->micLevelChanged(0.45f);  // six of twelve cells lit
  const QImage ltr = paintedIn(card, Qt::LeftToRight);
  const QRect meterLtr = card.meter()->geometry();
  const QImage rtl = paintedIn(card, Qt::RightToLeft);
  const QRect meter = card.meter()->geometry();
  EXPECT_EQ(meter, mirrored(meterLtr, width));
  EXPECT_EQ(meter.x(), 12);
  // The name's line is text; the rest (ground, border, symbol, meter) is an exact mirror.
  const QRect nameRows(0, 8, width, meter.y() - 9);
  const auto nameColumn = [&](Qt::LayoutDirection direction) {
    return direction == Qt::RightToLeft ? QRect(11, nameRows.y(), 168, nameRows.height())
                                        : QRect(width - 179, nameRows.y(), 168, nameRows.height());
  };
  QPoint worst;
  EXPECT_LE(largestDifference(rtl, mirrored(ltr), [&](QPoint p) { return nameColumn(Qt::RightToLeft).contains(p); }, &worst), edgeSampling)
      << "at " << worst.x() << "," << worst.y();
  // Lit from the right: the rightmost cell in the body ink, the leftmost not.
  const QColor ground = rtl.pixelColor(meter.right() + 4, meter.center().y());
  const QColor lit = test::over(Palette::textBody.resolve(Appearance::dark), ground);
  EXPECT_TRUE(test::pixelNear(rtl, {meter.right() - 4, meter.center().y()}, lit, 6));
  EXPECT_FALSE(test::pixelNear(rtl, {meter.left() + 4, meter.center().y()}, lit, 24));

  // The name alone, against the card with its text column cleared: it ends at
  // the text's leading edge, where the mirror of its left-to-right start is.
  card.meter()->hide();
  const auto nameInk = [&](Qt::LayoutDirection direction) {
    const QImage painted = paintedIn(card, direction);
    QImage cleared = painted;
    const QColor surface = painted.pixelColor(width / 2, 4);
    const QRect column = nameColumn(direction);
    for (int y = column.top(); y <= column.bottom(); ++y)
      for (int x = column.left(); x <= column.right(); ++x) cleared.setPixelColor(x, y, surface);
    return inkBox(painted, cleared);
  };
  const QRect inkRtl = nameInk(Qt::RightToLeft);
  EXPECT_TRUE(inkMirrored(nameInk(Qt::LeftToRight), inkRtl, width));
  EXPECT_NEAR(inkRtl.right(), width - 38, 3);
}

TEST_F(RightToLeftEnginePaint, RecordCardKeepsItsRoundKnobAtTheLeadingEdge) {
  test::AppearanceScope scope(Appearance::dark);
  RecordCard card(engine_->status(), engine_->takes(), engine_->document(), engine_->actions());
  card.resize(cardWidth, 60);
  const QImage ltr = paintedIn(card, Qt::LeftToRight);
  const QImage rtl = paintedIn(card, Qt::RightToLeft);
  // The idle knob (a red dot on a round control) is symmetric: the mirror is exact.
  const QRect knob = card.knob()->geometry();
  EXPECT_EQ(knob, QRect(cardWidth - 50, 10, 40, 40));
  QPoint worst;
  EXPECT_LE(largestDifference(rtl, mirrored(ltr), [&](QPoint p) { return !knob.contains(p); }, &worst), edgeSampling)
      << "at " << worst.x() << "," << worst.y();
  EXPECT_TRUE(test::pixelNear(rtl, knob.center(), Palette::red.resolve(Appearance::dark), 4));
}

TEST_F(RightToLeftEnginePaint, StatusPillLeadsWithItsDot) {
  test::AppearanceScope scope(Appearance::dark);
  ExtensionStatusPill pill(engine_->virtualCamera().extensionManager());
  pill.resize(pill.sizeHint());
  const int width = pill.width();
  const QImage ltr = paintedIn(pill, Qt::LeftToRight);
  const QImage rtl = paintedIn(pill, Qt::RightToLeft);
  // Its words lie past the 11-point padding, the 7-point dot and a 7-point gap.
  const auto words = [&](Qt::LayoutDirection direction) {
    return direction == Qt::RightToLeft ? QRect(10, 0, width - 34, pill.height()) : QRect(24, 0, width - 34, pill.height());
  };
  // The capsule and its dot mirror exactly.
  QPoint worst;
  EXPECT_LE(largestDifference(rtl, mirrored(ltr), [&](QPoint p) { return words(Qt::RightToLeft).contains(p); }, &worst), edgeSampling)
      << "at " << worst.x() << "," << worst.y();
  const QColor capsule = rtl.pixelColor(width - 3, pill.height() / 2);
  EXPECT_TRUE(test::pixelNear(rtl, {width - 15, pill.height() / 2},
                              test::over(Palette::textTertiary.resolve(Appearance::dark), capsule), 24));
  // The words alone, against the pill with their place cleared.
  const auto wordsInk = [&](Qt::LayoutDirection direction, const QImage& painted) {
    QImage cleared = painted;
    const QColor ground = painted.pixelColor(width / 2, 2);
    const QRect place = words(direction).adjusted(0, 3, 0, -3);
    for (int y = place.top(); y <= place.bottom(); ++y)
      for (int x = place.left(); x <= place.right(); ++x) cleared.setPixelColor(x, y, ground);
    return inkBox(painted, cleared);
  };
  EXPECT_TRUE(inkMirrored(wordsInk(Qt::LeftToRight, ltr), wordsInk(Qt::RightToLeft, rtl), width));
}

}  // namespace
}  // namespace qv
