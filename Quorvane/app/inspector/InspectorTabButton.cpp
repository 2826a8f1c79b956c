/*
 * Paints a tab button by hand and holds the table of label, symbol and help text behind it. The
 * free functions return the table's text untranslated; the button translates it where it uses it.
 * The button stores no selection: it asks a callback at each paint, so its owner must call
 * `update` when the choice moves. Measuring and painting use the same weight and side margins, so
 * the size worked out suits the text drawn.
 */
#include "app/inspector/InspectorTabButton.h"

#include "app/controls/ControlFont.h"
#include "app/controls/FittedText.h"
#include "app/controls/Palette.h"
#include "app/controls/SymbolIcon.h"
#include "platform/Localization.h"

#include <QFontMetricsF>
#include <QPainter>

namespace qv {

namespace {

// The pointers refer to string literals, so copies of this struct stay valid for the program's
// whole run.
struct TabLook {
  const char* label;
  const char* symbol;
  const char* help;
};

// The switch has no default, which lets a compiler warn when a new tab lacks its case. The last
// return serves only a value that no case names.
TabLook lookOf(InspectorTab tab) {
  switch (tab) {
    case InspectorTab::look:
      return {"Scene", "rectangle.3.group", QV_TEXT("Layout, positions, backdrop and motion of the scene on stage")};
    case InspectorTab::screen:
      return {QV_TEXT("Screen"), "macwindow", QV_TEXT("Corners, border, crop and color of the shared screen in this scene")};
    case InspectorTab::overlays:
      return {QV_TEXT("Overlays"), "square.stack.3d.up",
              QV_TEXT("Text, shapes, images, GIFs, videos and watermarks on top of your scenes")};
    case InspectorTab::camera:
      return {QV_TEXT("Cam & Audio"), "video.and.waveform",
              QV_TEXT("This scene's camera and microphone: device, sound, background, framing and image")};
    case InspectorTab::pointer: return {QV_TEXT("Pointer"), "cursorarrow.click.2", QV_TEXT("Clicks, auto-zoom, cursor and keystrokes")};
    case InspectorTab::presenter: return {QV_TEXT("Presenter"), "text.bubble", QV_TEXT("Name card, teleprompter and meeting timer")};
  }
  return {"Scene", "rectangle.3.group", ""};
}

constexpr int symbolPoints = 14;
constexpr int stackSpacing = 3;
// With labels of 10 points this sets the floor at 7.
constexpr double smallestShare = 0.7;

}  // namespace

QString inspectorTabLabel(InspectorTab tab) { return QString::fromUtf8(lookOf(tab).label); }
QString inspectorTabSymbol(InspectorTab tab) { return QString::fromUtf8(lookOf(tab).symbol); }
QString inspectorTabHelp(InspectorTab tab) { return QString::fromUtf8(lookOf(tab).help); }

InspectorTabButton::InspectorTabButton(InspectorTab tab, std::function<bool()> chosen, QWidget* parent)
    : QAbstractButton(parent), tab_(tab), chosen_(std::move(chosen)) {
  installAccessibility();
  setObjectName(QStringLiteral("tab ") + rawValue(tab));
  setAccessibleName(localized(inspectorTabLabel(tab)));
  setToolTip(localized(inspectorTabHelp(tab)));
  setCursor(Qt::PointingHandCursor);
  setFixedHeight(buttonHeight);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Assumes that width grows in proportion to size. With room for 48, a label 60 wide at 10 points
// gets 10 × 48 / 60 = 8 points; one 100 wide would get 4.8 and is held at 7.
double InspectorTabButton::shownLabelPoints() const {
  const QString label = localized(inspectorTabLabel(tab_));
  // One point is kept free on each side. The lower bound of 1 keeps the size positive while the
  // button has no width yet.
  const double room = std::max(1, width() - 2);
  // The weight has to match the painted one, since semibold text usually runs wider.
  ControlFont font{labelPoints, isChosen() ? QFont::DemiBold : QFont::Normal};
  const double natural = QFontMetricsF(font.font()).horizontalAdvance(label);
  if (natural <= room) return labelPoints;
  return std::max(labelPoints * smallestShare, labelPoints * room / natural);
}

void InspectorTabButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const bool chosen = isChosen();
  if (chosen) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::control.resolve(*this));
    painter.drawRoundedRect(QRectF(rect()), 8, 8);
  }
  // A label shrunk to fit takes a darker ink: at 7 points the tertiary read
  // 3.3:1 and the secondary 4.1:1.
  const double points = shownLabelPoints();
  const DynamicColor other = points < labelPoints ? Palette::textBody : Palette::textTertiary;
  const QColor ink = (chosen ? Palette::textPrimary : other).resolve(*this);
  const ControlFont font{points, chosen ? QFont::DemiBold : QFont::Normal};
  painter.setFont(font.font());
  const QFontMetricsF metrics(painter.font());
  // Symbol, gap and label are centred as one block: with a text height of 12 it is 14 + 3 + 12 =
  // 29 high and starts 7.5 below the top of a 44-point button.
  const double stack = symbolPoints + stackSpacing + metrics.height();
  const double top = (height() - stack) / 2;
  // Rendered for the screen's pixel ratio, so the symbol stays sharp on dense displays.
  const QPixmap symbol = symbolPixmap(inspectorTabSymbol(tab_), symbolPoints, ink, devicePixelRatioF());
  painter.drawPixmap(QPointF((width() - symbolPoints) / 2.0, top), symbol);
  painter.setPen(ink);
  const QRectF labelArea(1, top + symbolPoints + stackSpacing, width() - 2, metrics.height());
  drawFittedLine(painter, labelArea, localized(inspectorTabLabel(tab_)));
}

}  // namespace qv
