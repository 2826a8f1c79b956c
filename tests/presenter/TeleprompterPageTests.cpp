// The teleprompter's page: laid out once per text, size and width, drawing only
// the lines inside the area, placed at the reading line, and mirrored.
#include "presenter/TeleprompterPage.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace qv {
namespace {

QString words(int count) {
  QStringList list;
  for (int i = 0; i < count; ++i) list << QStringLiteral("word%1").arg(i % 97);
  return list.join(QLatin1Char(' '));
}

QImage drawn(const TeleprompterPage& page, double offset, bool mirror, int* lines = nullptr) {
  QImage image(620, 204, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  const int n = page.paint(painter, image.width(), image.height(), offset, mirror);
  if (lines) *lines = n;
  return image;
}

// The top row holding a light pixel, or -1.
int firstInkedRow(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) > 128) return y;
  return -1;
}

TEST(TeleprompterPage, AnEmptyScriptShowsTheHintAndSpacesAreShownAsTheyAre) {
  EXPECT_TRUE(TeleprompterPage::shownText({}).startsWith(QStringLiteral("Add your script in the inspector")));
  EXPECT_EQ(TeleprompterPage::shownText(QStringLiteral("   ")), QStringLiteral("   "));
}

TEST(TeleprompterPage, TheScriptIsLaidOutOncePerTextSizeAndWidth) {
  TeleprompterPage page;
  struct Case {
    QString text;
    double size, width;
    int layouts;
  };
  const Case cases[] = {
      {words(50), 28, 620, 1}, {words(50), 28, 620, 1}, {words(50), 32, 620, 2},
      {words(50), 32, 500, 3}, {words(51), 32, 500, 4}, {words(51), 32, 500, 4},
  };
  for (const Case& c : cases) {
    page.layOut(c.text, c.size, c.width);
    EXPECT_EQ(page.layouts(), c.layouts) << c.size << " " << c.width;
  }
}

TEST(TeleprompterPage, EveryLineBreakOfTheScriptStartsANewLine) {
  TeleprompterPage page;
  struct Case { const char* text; int lines; };
  for (const Case& c : {Case{"Hello", 1}, Case{"1. Intro\nHello", 2}, Case{"1. Intro\nHello\n\n2. Close\nBye", 5},
                        Case{"One\r\nTwo", 2}}) {
    page.layOut(QString::fromLatin1(c.text), 28, 620);
    EXPECT_EQ(page.lineCount(), c.lines) << c.text;
  }
}

TEST(TeleprompterPage, OnlyTheVisibleLinesAreDrawnStartingAtTheReadingLine) {
  TeleprompterPage page;
  page.layOut(words(5000), 28, 620);
  ASSERT_GT(page.lineCount(), 500);
  int lines = 0;
  const QImage top = drawn(page, 0, false, &lines);
  EXPECT_GT(lines, 0);
  EXPECT_LE(lines, 5) << "a 204-point area holds a few 28-point lines";
  // The first line's ink starts just below the reading line, at 35 % of the height.
  const int reading = int(204 * TeleprompterPage::readingLine);
  const int inked = firstInkedRow(top);
  EXPECT_GE(inked, reading);
  EXPECT_LE(inked, reading + 14);
  // Far down the script the area is full of lines, still only the visible ones.
  const QImage far = drawn(page, page.textHeight() / 2, false, &lines);
  EXPECT_LE(lines, 7);
  EXPECT_LE(firstInkedRow(far), 10);
  // Past the end nothing is left to draw.
  drawn(page, page.textHeight() + 204, false, &lines);
  EXPECT_EQ(lines, 0);
}

// The columns holding ink: the first and the one after the last.
std::pair<int, int> inkedColumns(const QImage& image) {
  int first = image.width(), end = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) > 128) {
        first = std::min(first, x);
        end = std::max(end, x + 1);
      }
  return {first, end};
}

TEST(TeleprompterPage, MirroringFlipsTheScriptLeftToRight) {
  TeleprompterPage page;
  page.layOut(QStringLiteral("Left words only"), 28, 620);
  const auto [plainFirst, plainEnd] = inkedColumns(drawn(page, 0, false));
  const auto [mirrorFirst, mirrorEnd] = inkedColumns(drawn(page, 0, true));
  ASSERT_LT(plainFirst, plainEnd);
  EXPECT_NEAR(plainFirst, 24, 3) << "the column starts after the padding";
  EXPECT_LT(plainEnd, 310);
  EXPECT_NEAR(mirrorEnd, 620 - plainFirst, 2);
  EXPECT_NEAR(mirrorFirst, 620 - plainEnd, 2);
}

}  // namespace
}  // namespace qv
