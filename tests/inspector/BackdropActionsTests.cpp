// The backdrop picker's rules without widgets: which choice is in effect, what
// each action writes, which pictures become recent, how many wallpapers show, the
// gradient a new tile starts from, and the gradient editor's changes (random
// colours on a fixed sequence).
#include "inspector/BackdropActions.h"
#include "inspector/GradientEditing.h"
#include "model/GradientStyle.h"

#include <QColor>
#include <gtest/gtest.h>

#include <deque>

namespace qv {
namespace {

// Runs the picker's actions on a plain StudioSettings value and reads the outcome through the
// query functions, so both the stored fields and the choice in effect are checked. A picture hides
// a plain colour, which hides a custom gradient, which hides the built-in backdrop; hidden values
// can stay stored. The later tests cover the lists and texts built from those settings and the
// editing of a single gradient. The dice take their numbers from a function passed in, which lets
// a test fix each draw.
TEST(BackdropActions, EachChoiceHidesWhatIsBelowItAndOnlyABuiltInClearsThemAll) {
  StudioSettings s;
  EXPECT_TRUE(builtInBackdropActive(s));
  CustomGradient mine;
  s.useCustomGradient(mine);
  EXPECT_EQ(selectedCustomGradientID(s), mine.id);
  selectPlainColor(s, 0xE5484D);
  EXPECT_EQ(plainColorInEffect(s), 0xE5484Du);
  EXPECT_EQ(selectedCustomGradientID(s), std::nullopt);
  // The picture now lies on top, so the colour query answers nothing although the colour is still
  // stored.
  useImage(s, QStringLiteral("/home/u/a.png"), {});
  EXPECT_EQ(plainColorInEffect(s), std::nullopt);
  EXPECT_TRUE(s.backdropColorHex && s.backdropGradient);  // kept, hidden
  selectPlainColor(s, 0x0B0D10);
  EXPECT_FALSE(s.backdropImagePath);  // a colour unsets the picture
  selectBuiltIn(s, Backdrop::sunset);
  EXPECT_TRUE(builtInBackdropActive(s));
  EXPECT_EQ(s.backdrop, Backdrop::sunset);
  // Choosing a built-in ends the use of the gradient but leaves it in the user's saved list.
  EXPECT_EQ(s.customGradients.size(), 1u);
}

TEST(BackdropActions, RecentPicturesAreNewestFirstEightAtMostAndNeverTheSystems) {
  const QStringList system{QStringLiteral("/xdg/data/backgrounds"), QStringLiteral("/xdg/data/backgrounds/gnome"),
                           QStringLiteral("/System")};
  StudioSettings s;
  // Nine pictures go into a list of eight, so the first one falls off the end.
  for (int i = 1; i <= 9; ++i) useImage(s, QStringLiteral("/p/%1.png").arg(i), system);
  ASSERT_EQ(s.recentBackdropImages.size(), 8u);
  EXPECT_EQ(s.recentBackdropImages.front(), QStringLiteral("/p/9.png"));
  EXPECT_EQ(s.recentBackdropImages.back(), QStringLiteral("/p/2.png"));  // the oldest went
  // A picture already in the list moves to the front and is not entered a second time.
  useImage(s, QStringLiteral("/p/5.png"), system);
  EXPECT_EQ(s.recentBackdropImages.front(), QStringLiteral("/p/5.png"));
  EXPECT_EQ(std::count(s.recentBackdropImages.begin(), s.recentBackdropImages.end(), QStringLiteral("/p/5.png")), 1);
  // Pictures from the system's folders, nested ones included, become the backdrop but must leave
  // this list exactly as it was.
  const std::vector<QString> before = s.recentBackdropImages;
  for (const char* path : {"/System/Library/Desktop Pictures/x.heic", "/xdg/data/backgrounds/gnome/blobs-l.svg",
                           "/xdg/data/backgrounds/a.jpg"}) {
    useImage(s, QString::fromLatin1(path), system);
    EXPECT_EQ(s.backdropImagePath, QString::fromLatin1(path));
    EXPECT_EQ(s.recentBackdropImages, before) << path;
  }
  // A folder's name as a prefix of another's is not inside it.
  useImage(s, QStringLiteral("/xdg/data/backgrounds-extra/b.png"), system);
  EXPECT_EQ(s.recentBackdropImages.front(), QStringLiteral("/xdg/data/backgrounds-extra/b.png"));
}

TEST(BackdropActions, WallpaperItemsAndTheShowMoreButton) {
  const std::vector<WallpaperItem> system{{"/s/Hills.heic", "Hills"}, {"/s/lake.png", "lake"}};
  // The predicate stands in for the disk: a recent picture it reports as missing is dropped. The
  // others come before the system's, named by their file name without the last suffix only, so "My
  // Photo.v2.jpg" keeps its ".v2".
  const auto items = wallpaperItems({QStringLiteral("/gone.png"), QStringLiteral("/here/My Photo.v2.jpg")}, system,
                                    [](const QString& p) { return p != QStringLiteral("/gone.png"); });
  EXPECT_EQ(items, (std::vector<WallpaperItem>{{"/here/My Photo.v2.jpg", "My Photo.v2"}, system[0], system[1]}));
  struct Case {
    int count;
    bool showAll;
    int shown;
    bool button;
  };
  // Seven wallpapers fit without a button; an eighth brings it, with seven still shown until all
  // are asked for. The button depends on the count alone, so it stays once all are shown.
  for (const Case& c : {Case{7, false, 7, false}, Case{8, false, 7, true}, Case{8, true, 8, true},
                        Case{20, false, 7, true}, Case{0, false, 0, false}}) {
    EXPECT_EQ(shownWallpaperCount(c.count, c.showAll), c.shown) << c.count;
    EXPECT_EQ(offersMoreWallpapers(c.count), c.button) << c.count;
  }
}

TEST(BackdropActions, TextsOfTheBlurTheDotsAndTheNames) {
  // Half a percent still reads "Off"; one percent is the smallest value here with a number.
  const std::pair<double, const char*> blur[] = {{0, "Off"}, {0.005, "Off"}, {0.01, "1%"}, {0.5, "50%"}, {1, "100%"}};
  for (const auto& [value, text] : blur) EXPECT_EQ(blurValueText(value), QString::fromLatin1(text)) << value;
  EXPECT_EQ(plainColorHelp(0x0B0D10), QStringLiteral("Plain #0B0D10"));
  EXPECT_EQ(plainColorHelp(0xe5484d), QStringLiteral("Plain #E5484D"));
  EXPECT_EQ(backdropName(Backdrop::blossom), QStringLiteral("Blossom"));
  EXPECT_EQ(plainColorPresets().size(), 16u);
  EXPECT_EQ(plainColorPresets()[2], 0xE5484Du);
}

TEST(BackdropActions, TheNewGradientStartsFromTheOneInUseOrTheBuiltIn) {
  StudioSettings s;
  // These are saved but not selected, so the built-in stays in effect. They count for the name:
  // three saved make the next one "Gradient 4".
  for (int i = 0; i < 3; ++i) s.customGradients.push_back(CustomGradient());
  // A built-in with glows in effect: its stops, then its glow colours, four at most, as a mesh.
  Backdrop glowing = Backdrop::blossom;
  // Searches the built-ins for one with glows, so the test doesn't depend on a certain backdrop
  // having them; the last match wins, and the assertion below catches the case of no match.
  for (const auto& c : EnumTraits<Backdrop>::cases)
    if (!style(c.value).glows.empty()) glowing = c.value;
  s.backdrop = glowing;
  const GradientStyle builtIn = style(glowing);
  ASSERT_FALSE(builtIn.glows.empty());
  const CustomGradient fresh = newGradient(s);
  EXPECT_EQ(fresh.name, QStringLiteral("Gradient 4"));
  EXPECT_EQ(fresh.kind, CustomGradient::Kind::mesh);
  // Rebuilds the expected list in order: up to four stops, black if there is only one, then glow
  // colours until there are four. One stop and two glows would give stop, black, glow, glow.
  std::vector<uint32_t> expected(builtIn.stops.begin(), builtIn.stops.begin() + std::min<size_t>(4, builtIn.stops.size()));
  if (expected.size() < 2) expected.push_back(0);
  for (const auto& g : builtIn.glows)
    if (expected.size() < 4) expected.push_back(g.hex);
  EXPECT_EQ(fresh.colors, expected);
  EXPECT_EQ(fresh.angle, 45);
  EXPECT_EQ(s.customGradients.size(), 3u);  // nothing written

  // A picture over a gradient of the user's: the new one starts from a copy of it.
  CustomGradient used;
  used.colors = {0x112233, 0x445566, 0x778899};
  used.kind = CustomGradient::Kind::radial;
  // This also saves the gradient as the fourth, hence "Gradient 5" below. The picture set next
  // hides it, yet newGradient() must still start from it and not from the built-in.
  s.useCustomGradient(used);
  useImage(s, QStringLiteral("/p.png"), {});
  const CustomGradient copy = newGradient(s);
  EXPECT_EQ(copy.colors, used.colors);
  EXPECT_EQ(copy.kind, CustomGradient::Kind::radial);
  EXPECT_NE(copy.id, used.id);
  EXPECT_EQ(copy.name, QStringLiteral("Gradient 5"));

  duplicateGradient(s, used);
  // Duplicates the duplicate, which the call before put last in the list, so the suffix appears
  // twice.
  duplicateGradient(s, s.customGradients.back());
  EXPECT_EQ(s.customGradients.back().name, QStringLiteral("My gradient copy copy"));
  EXPECT_NE(s.customGradients.back().id, used.id);
  EXPECT_EQ(selectedCustomGradientID(s), std::nullopt);  // the picture stays in effect
}

TEST(GradientEditing, ColoursStayBetweenTwoAndFourAndSwapReverses) {
  CustomGradient g;
  g.colors = {1, 2};
  EXPECT_FALSE(canRemoveColor(g));
  // Two additions reach the limit of four, each repeating the last colour.
  for (int i = 0; i < 2; ++i) addColor(g);
  EXPECT_EQ(g.colors, (std::vector<uint32_t>{1, 2, 2, 2}));
  EXPECT_FALSE(canAddColor(g));
  removeColor(g);
  removeColor(g);
  EXPECT_FALSE(canRemoveColor(g));
  // With no last colour to repeat, the first addition is white.
  g.colors = {};
  addColor(g);
  EXPECT_EQ(g.colors, std::vector<uint32_t>{0xFFFFFF});
  g.colors = {1, 2, 3};
  swapColors(g);
  EXPECT_EQ(g.colors, (std::vector<uint32_t>{3, 2, 1}));
  swapColors(g);
  EXPECT_EQ(g.colors, (std::vector<uint32_t>{1, 2, 3}));
  // The angle is cut to whole degrees, not rounded, and a full turn stays 360 instead of wrapping
  // to 0.
  EXPECT_EQ(angleText(89.9), QString::fromUtf8("89°"));
  EXPECT_EQ(angleText(360), QString::fromUtf8("360°"));
}

// Hues of the dice's colours, read back from what was stored.
std::vector<double> huesOf(const CustomGradient& g) {
  std::vector<double> hues;
  for (uint32_t hex : g.colors) hues.push_back(QColor::fromRgb(hex).hsvHueF());
  return hues;
}

TEST(GradientEditing, DiceOnAFixedSequence) {
  struct Case {
    std::size_t n;
    std::vector<double> hues;  // from a base hue of 0.5
  };
  // Hues are steps from the base: 0.09 up for the second, then 0.1 down for the third of three,
  // but 0.18 and 0.35 up for the third and fourth of four.
  for (const Case& c : {Case{2, {0.5, 0.59}}, Case{3, {0.5, 0.59, 0.4}}, Case{4, {0.5, 0.59, 0.68, 0.85}}}) {
    SCOPED_TRACE(c.n);
    // Draws are used in a fixed order: one for the base hue, two for each colour, one for the
    // angle. Two colours take 1 + 4 + 1 = 6. A change in that order or number breaks the checks
    // below.
    std::deque<double> draws{0.5};
    for (std::size_t i = 0; i < c.n; ++i) draws.insert(draws.end(), {0.0, 0.999999});  // saturation low, brightness high
    draws.push_back(0.99);  // the last angle of the six
    CustomGradient g;
    g.colors.assign(c.n, 0);
    g.name = QStringLiteral("kept");
    randomColors(g, [&] {
      const double d = draws.front();
      draws.pop_front();
      return d;
    });
    // Nothing may be left over: the function has to draw exactly as often as the sequence
    // foresees.
    EXPECT_TRUE(draws.empty());
    ASSERT_EQ(g.colors.size(), c.n);
    const std::vector<double> hues = huesOf(g);
    // The tolerance covers the rounding to eight bits a channel when a colour is stored as hex.
    for (std::size_t i = 0; i < c.n; ++i) EXPECT_NEAR(hues[i], c.hues[i], 0.01) << i;
    const QColor first = QColor::fromRgb(g.colors[0]);
    EXPECT_NEAR(first.hsvSaturationF(), 0.55, 0.01);
    EXPECT_NEAR(first.valueF(), 0.95, 0.01);
    // 0.99 of six angles is 5.94, cut to index 5, the last one.
    EXPECT_EQ(g.angle, 315);
    EXPECT_EQ(g.name, QStringLiteral("kept"));
  }
  CustomGradient none;
  none.colors.clear();
  none.angle = 7;
  // Without colours there is nothing to recolour, but the angle is still drawn and replaces the 7.
  randomColors(none, [] { return 0.4; });
  EXPECT_TRUE(none.colors.empty());
  EXPECT_EQ(none.angle, 90);  // 0.4 of six angles: the third
}

}  // namespace
}  // namespace qv
