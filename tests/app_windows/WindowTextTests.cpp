// Every window and sheet the studio can show, opened on a desktop with a window
// manager at its default size, in the light and the dark appearance: each text a
// widget paints is whole (not cut, not shortened unless the widget elides by
// design), no two sibling widgets lie on one another, every title fits its frame,
// and no menu item's hover help only repeats its title. A planted narrow label,
// overlap, squeezed title and shortened painted text show that the reading fails
// where it should.
#include "app_windows/StudioWindowFixture.h"
#include "app_windows/WindowAudit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace qv {
namespace {

using test::WindowFault;

// Paints a shortened text, as a custom view does with a name too long for it.
class ShorteningView : public QWidget {
 public:
  using QWidget::QWidget;
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(QStringLiteral("Screen and camera"), Qt::ElideRight, width()));
  }
};

bool reported(const std::vector<WindowFault>& faults, const QString& where, const QString& what) {
  for (const WindowFault& f : faults) {
    if (f.where.endsWith(where) && f.what.startsWith(what)) return true;
  }
  return false;
}

TEST(WindowAudit, PlantedFaultsAreReportedByNameAndText) {
  QWidget window;
  window.setObjectName(QStringLiteral("planted"));
  window.setWindowTitle(QStringLiteral("A title far too long for the narrow frame it was given here"));
  auto* column = new QVBoxLayout(&window);
  auto* fits = new QLabel(QStringLiteral("Fits"), &window);
  fits->setObjectName(QStringLiteral("fits"));
  column->addWidget(fits);
  auto* narrow = new QLabel(QStringLiteral("Screen recording"), &window);
  narrow->setObjectName(QStringLiteral("narrowLabel"));
  narrow->setFixedWidth(30);
  column->addWidget(narrow);
  auto* shortening = new ShorteningView(&window);
  shortening->setObjectName(QStringLiteral("shortening"));
  shortening->setFixedSize(60, 20);
  column->addWidget(shortening);
  auto* over = new QLabel(QStringLiteral("On top"), &window);
  over->setObjectName(QStringLiteral("overlapping"));
  window.resize(220, 160);
  window.show();
  ASSERT_TRUE(test::waitForFrame(window));
  over->setGeometry(fits->geometry().translated(4, 2));
  over->show();

  const std::vector<WindowFault> faults = test::auditWidgets(window);
  EXPECT_TRUE(reported(faults, QStringLiteral("planted/narrowLabel"), QStringLiteral("cut"))) << test::describe(faults);
  EXPECT_TRUE(reported(faults, QStringLiteral("planted/shortening"), QStringLiteral("elided"))) << test::describe(faults);
  EXPECT_TRUE(reported(faults, QStringLiteral("planted/fits"), QStringLiteral("overlaps"))) << test::describe(faults);
  EXPECT_FALSE(reported(faults, QStringLiteral("planted/fits"), QStringLiteral("cut"))) << test::describe(faults);

  test::WindowAuditRules rules;
  rules.mayElide = {QStringLiteral("shortening")};
  rules.mayOverlap = {{QStringLiteral("overlapping"), QStringLiteral("fits")}};
  const std::vector<WindowFault> allowed = test::auditWidgets(window, rules);
  EXPECT_FALSE(reported(allowed, QStringLiteral("planted/shortening"), QStringLiteral("elided")));
  EXPECT_FALSE(reported(allowed, QStringLiteral("planted/fits"), QStringLiteral("overlaps")));

  EXPECT_EQ(test::auditTitle(window).size(), 1u);
  window.resize(900, 160);
  ASSERT_TRUE(test::pollUntil([&] { return test::managedFrame(window).width() >= 900; }));
  EXPECT_EQ(test::describe(test::auditTitle(window)), "");
}

// A field whose text scrolls by design may run past its far edge while its
// start shows; scrolled away from its start, it is cut all the same.
TEST(WindowAudit, AScrollingFieldMayRunPastItsEdgeOnlyFromItsStart) {
  QWidget window;
  window.setObjectName(QStringLiteral("planted"));
  auto* column = new QVBoxLayout(&window);
  auto* field = new QLineEdit(QStringLiteral("https://example.test/sign-in?challenge=") + QString(120, QLatin1Char('x')), &window);
  field->setObjectName(QStringLiteral("address"));
  field->setReadOnly(true);
  field->setCursorPosition(0);
  column->addWidget(field);
  window.resize(220, 60);
  window.show();
  ASSERT_TRUE(test::waitForFrame(window));

  EXPECT_TRUE(reported(test::auditWidgets(window), QStringLiteral("planted/address"), QStringLiteral("cut")));
  test::WindowAuditRules rules;
  rules.mayScroll = {QStringLiteral("address")};
  EXPECT_EQ(test::describe(test::auditWidgets(window, rules)), "");
  field->setCursorPosition(int(field->text().size()));
  EXPECT_TRUE(reported(test::auditWidgets(window, rules), QStringLiteral("planted/address"), QStringLiteral("cut")))
      << "a field scrolled to its end hides where its text begins";
}

class WindowTexts : public test::StudioWindowFixture, public ::testing::WithParamInterface<Appearance> {};

TEST_P(WindowTexts, EveryWindowReadsWhole) {
  test::AppearanceScope appearance(GetParam());
  openMainWindow();
  const std::vector<WindowFault> faults = auditEverything();
  EXPECT_EQ(test::describe(faults), "");
}

INSTANTIATE_TEST_SUITE_P(Appearances, WindowTexts, ::testing::Values(Appearance::light, Appearance::dark),
                         [](const auto& info) { return info.param == Appearance::dark ? "dark" : "light"; });

}  // namespace
}  // namespace qv
