#include "app/controls/AppearanceFollow.h"
#include "app/controls/Palette.h"
#include "app/shell/ApplicationAppearance.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

namespace qv {
namespace {

// A window in the light palette, switched to dark and back as the appearance
// control switches the application.
class AppearanceFollow : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = QApplication::palette();
    QApplication::setPalette(lightPalette());
    window_ = std::make_unique<QWidget>();
    new QVBoxLayout(window_.get());
  }
  void TearDown() override {
    window_.reset();
    QApplication::setPalette(saved_);
  }
  template <typename W>
  W* add(W* w) {
    window_->layout()->addWidget(w);
    return w;
  }
  QPalette saved_;
  std::unique_ptr<QWidget> window_;
};

TEST_F(AppearanceFollow, RolesAndSymbolsFollowEachSwitchWhereverTheWidgetSits) {
  auto* field = add(new QPlainTextEdit);
  keepTones(*field, {{QPalette::Base, Palette::sunken}});
  // A style sheet of its own, and one of its parent's.
  auto* styled = add(new QPushButton);
  styled->setStyleSheet(QStringLiteral("QPushButton { border: none; }"));
  keepTones(*styled, {{QPalette::ButtonText, Palette::accent}});
  auto* box = add(new QWidget);
  box->setStyleSheet(QStringLiteral("QWidget { border: none; }"));
  auto* inner = new QLabel(box);
  keepTones(*inner, {{QPalette::WindowText, Palette::textTertiary}});
  // A widget that sets its own window colour still reads its surroundings.
  auto* panel = add(new QWidget);
  keepTones(*panel, {{QPalette::Window, Palette::control}});
  QColor symbolInk;
  auto* symbol = new QLabel(box);
  followAppearance(*symbol, [&](Appearance around) { symbolInk = Palette::textPrimary.resolve(around); });
  window_->show();

  for (const Appearance appearance : {Appearance::dark, Appearance::light, Appearance::dark}) {
    QApplication::setPalette(appearance == Appearance::dark ? darkPalette() : lightPalette());
    // The windows take the new palette from posted events, the watches after them.
    for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
    const char* name = appearance == Appearance::dark ? "dark" : "light";
    EXPECT_EQ(field->palette().color(QPalette::Base), Palette::sunken.resolve(appearance)) << name;
    EXPECT_EQ(styled->palette().color(QPalette::ButtonText), Palette::accent.resolve(appearance)) << name;
    EXPECT_EQ(inner->palette().color(QPalette::WindowText), Palette::textTertiary.resolve(appearance)) << name;
    EXPECT_EQ(panel->palette().color(QPalette::Window), Palette::control.resolve(appearance)) << name;
    EXPECT_EQ(symbolInk, Palette::textPrimary.resolve(appearance)) << name;
  }
}

}  // namespace
}  // namespace qv
