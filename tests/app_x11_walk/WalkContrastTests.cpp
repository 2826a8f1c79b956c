// The contrast reader on planted labels: a pale text on a pale ground fails, and
// so does a grey one at body size, while the same grey passes when large and a
// dark text passes; a pale symbol fails its 3:1, alone or as the only mark of a
// button, while beside a button's readable title it only decorates it. So the
// walk's reading cannot pass a window by reading nothing.
#include "WalkContrast.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <algorithm>

namespace qv::walk {
namespace {

TEST(ContrastReading, RatiosAreThoseOfRelativeLuminance) {
  EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
  EXPECT_NEAR(contrastRatio(Qt::white, Qt::white), 1.0, 1e-9);
  // The grey that just passes 4.5:1 on white.
  EXPECT_NEAR(contrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
}

QLabel* label(QWidget& parent, const char* name, const QString& text, QColor ink, QColor ground, int px) {
  auto* l = new QLabel(text, &parent);
  l->setObjectName(QString::fromLatin1(name));
  QPalette palette = l->palette();
  palette.setColor(QPalette::WindowText, ink);
  palette.setColor(QPalette::Window, ground);
  l->setPalette(palette);
  l->setAutoFillBackground(true);
  QFont font = l->font();
  font.setPixelSize(px);
  l->setFont(font);
  l->setContentsMargins(8, 8, 8, 8);
  parent.layout()->addWidget(l);
  return l;
}

const ContrastFault* faultOf(const std::vector<ContrastFault>& faults, const char* name) {
  const auto found = std::find_if(faults.begin(), faults.end(), [&](const ContrastFault& f) {
    return f.where.endsWith(QLatin1Char('/') + QString::fromLatin1(name));
  });
  return found == faults.end() ? nullptr : &*found;
}

TEST(ContrastReading, PlantedLowContrastFailsAndReadableTextPasses) {
  QWidget window;
  window.setObjectName(QStringLiteral("planted"));
  new QVBoxLayout(&window);
  const QColor paleInk(0xEC, 0xEE, 0xF2), paleGround(0xE3, 0xE6, 0xEC), grey(0x8a, 0x8a, 0x8a);
  label(window, "pale", QStringLiteral("Teleprompter script"), paleInk, paleGround, 13);
  label(window, "plain", QStringLiteral("Teleprompter script"), QColor(0x1d, 0x1d, 0x1f), Qt::white, 13);
  label(window, "greySmall", QStringLiteral("Updated"), grey, Qt::white, 13);
  label(window, "greyLarge", QStringLiteral("Updated"), grey, Qt::white, 28);
  QPixmap dot(16, 16);
  dot.fill(Qt::transparent);
  {
    QPainter p(&dot);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(paleInk);
    p.setPen(Qt::NoPen);
    p.drawEllipse(dot.rect());
  }
  QLabel* symbol = label(window, "paleSymbol", QString(), paleInk, paleGround, 13);
  symbol->setPixmap(dot);
  for (const char* name : {"paleSymbolButton", "titledButton"}) {
    auto* button = new QPushButton(QIcon(dot), name == std::string("titledButton") ? QStringLiteral("Install") : QString(),
                                   &window);
    button->setObjectName(QString::fromLatin1(name));
    button->setFlat(true);
    QPalette ground = button->palette();
    ground.setColor(QPalette::Button, paleGround);
    ground.setColor(QPalette::Window, paleGround);
    ground.setColor(QPalette::ButtonText, QColor(0x1d, 0x1d, 0x1f));
    button->setPalette(ground);
    button->setAutoFillBackground(true);
    window.layout()->addWidget(button);
  }
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  const std::vector<ContrastFault> faults = lowContrast(window);
  const std::string told = describe(faults).join(QLatin1Char('\n')).toStdString();
  const ContrastFault* pale = faultOf(faults, "pale");
  ASSERT_NE(pale, nullptr) << told;
  EXPECT_EQ(pale->text, QStringLiteral("Teleprompter script"));
  EXPECT_NEAR(pale->ratio, contrastRatio(paleInk, paleGround), 0.05) << told;
  EXPECT_EQ(pale->behind, paleGround);
  const ContrastFault* small = faultOf(faults, "greySmall");
  ASSERT_NE(small, nullptr) << told;
  EXPECT_NEAR(small->ratio, contrastRatio(grey, Qt::white), 0.3) << told;
  EXPECT_EQ(small->needed, 4.5);
  ASSERT_NE(faultOf(faults, "paleSymbol"), nullptr) << told;
  EXPECT_EQ(faultOf(faults, "paleSymbol")->needed, 3.0);
  EXPECT_EQ(faultOf(faults, "plain"), nullptr) << told;
  EXPECT_EQ(faultOf(faults, "greyLarge"), nullptr) << told;
  ASSERT_NE(faultOf(faults, "paleSymbolButton"), nullptr) << told;
  EXPECT_EQ(faultOf(faults, "paleSymbolButton")->text, QStringLiteral("symbol"));
  EXPECT_EQ(faultOf(faults, "titledButton"), nullptr) << told;
  EXPECT_EQ(faults.size(), 4u) << told;

  // Made unreadable no more, it is told no more.
  QPalette fixed = window.findChild<QLabel*>(QStringLiteral("pale"))->palette();
  fixed.setColor(QPalette::WindowText, QColor(0x1d, 0x1d, 0x1f));
  window.findChild<QLabel*>(QStringLiteral("pale"))->setPalette(fixed);
  EXPECT_EQ(faultOf(lowContrast(window), "pale"), nullptr);
}

}  // namespace
}  // namespace qv::walk
