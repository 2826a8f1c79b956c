/*
 * Checks that a boxed optional behaves like std::optional while taking only the room of a pointer.
 * The tests cover its size, copies, comparisons, conversions and access in turn. They share no
 * state, so each can run alone.
 */
#include "platform/BoxedOptional.h"

#include <QString>

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace qv {
namespace {

using Points = std::vector<std::vector<double>>;

TEST(BoxedOptional, IsOnePointerWideWhateverItHolds) {
  // 512 characters can't fit in a pointer, so the value has to live outside the box.
  EXPECT_EQ(sizeof(BoxedOptional<std::array<char, 512>>), sizeof(void*));
  EXPECT_EQ(sizeof(BoxedOptional<QString>), sizeof(void*));
}

TEST(BoxedOptional, CopiesAreIndependentOfTheOriginal) {
  BoxedOptional<Points> original = Points{{0, 0}, {1, 1}};
  BoxedOptional<Points> copy = original;
  copy->push_back({2, 2});
  (*copy)[0][0] = 9;
  EXPECT_EQ(*original, (Points{{0, 0}, {1, 1}}));
  EXPECT_EQ(*copy, (Points{{9, 0}, {1, 1}, {2, 2}}));

  // Assigned over a box that holds a value and over an empty one.
  BoxedOptional<Points> full = Points{{5, 5}};
  BoxedOptional<Points> empty;
  full = original;
  empty = original;
  // Changing the source after both assignments would show if either target still shared its
  // points.
  original->clear();
  EXPECT_EQ(*full, (Points{{0, 0}, {1, 1}}));
  EXPECT_EQ(*empty, (Points{{0, 0}, {1, 1}}));

  // An empty box copied over a full one empties it.
  full = BoxedOptional<Points>();
  EXPECT_FALSE(full.has_value());
  // Source and target are the same box here; an assignment that freed the old value before copying
  // would lose the points.
  const BoxedOptional<Points>& self = empty;
  empty = self;
  EXPECT_EQ(*empty, (Points{{0, 0}, {1, 1}}));
}

TEST(BoxedOptional, EqualityComparesTheValues) {
  const BoxedOptional<QString> none;
  const BoxedOptional<QString> a = QStringLiteral("a");
  // Built separately from the other "a", so comparing the boxes' pointers instead of their values
  // would fail.
  const BoxedOptional<QString> alsoA = QString(QStringLiteral("a"));
  const BoxedOptional<QString> b = QStringLiteral("b");
  EXPECT_EQ(none, BoxedOptional<QString>());
  EXPECT_EQ(a, alsoA);
  EXPECT_NE(a, b);
  EXPECT_NE(a, none);
  EXPECT_NE(none, a);
  EXPECT_TRUE(none == std::nullopt);
  EXPECT_FALSE(a == std::nullopt);
  EXPECT_TRUE(a == std::optional<QString>(QStringLiteral("a")));
  EXPECT_FALSE(a == std::optional<QString>());
  EXPECT_TRUE(none == std::optional<QString>());
  EXPECT_TRUE(a == QStringLiteral("a"));
  // An empty box compared with a plain value is simply unequal; it must not be read.
  EXPECT_FALSE(none == QStringLiteral("a"));
  EXPECT_FALSE(b == QStringLiteral("a"));
}

TEST(BoxedOptional, ConvertsToAndFromStdOptional) {
  const std::optional<QString> some = QStringLiteral("x");
  const std::optional<QString> none;
  BoxedOptional<QString> boxed = some;
  EXPECT_EQ(*boxed, QStringLiteral("x"));
  std::optional<QString> back = boxed;
  EXPECT_EQ(back, some);
  boxed = none;
  EXPECT_FALSE(boxed);
  back = boxed;
  EXPECT_EQ(back, std::nullopt);
  boxed = std::optional<QString>(QStringLiteral("y"));
  EXPECT_EQ(*boxed, QStringLiteral("y"));
  boxed = std::nullopt;
  EXPECT_FALSE(boxed.has_value());

  // A function taking a std::optional takes a box.
  const auto length = [](const std::optional<QString>& s) { return s ? s->size() : -1; };
  EXPECT_EQ(length(BoxedOptional<QString>(QStringLiteral("abc"))), 3);
  EXPECT_EQ(length(BoxedOptional<QString>()), -1);
}

TEST(BoxedOptional, ReadsAndChangesLikeStdOptional) {
  BoxedOptional<std::string> s;
  EXPECT_THROW((void)s.value(), std::bad_optional_access);
  EXPECT_EQ(s.value_or("fallback"), "fallback");
  // The arguments go to the string's constructor: 3 and 'z' give "zzz".
  s.emplace(3, 'z');
  EXPECT_EQ(s.value(), "zzz");
  EXPECT_EQ(s->size(), 3u);
  EXPECT_EQ(s.value_or("fallback"), "zzz");
  s = "assigned";
  EXPECT_EQ(*s, "assigned");
  s.reset();
  EXPECT_FALSE(s.has_value());

  BoxedOptional<std::string> moved = std::string("kept");
  BoxedOptional<std::string> into = std::move(moved);
  EXPECT_EQ(*into, "kept");
  // Takes the value out of a box that is given up, as std::optional allows.
  EXPECT_EQ(std::move(into).value(), "kept");
}

}  // namespace
}  // namespace qv
