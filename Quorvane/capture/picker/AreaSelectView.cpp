/*
 * Lets the user drag out a rectangle over a dimmed view, with a toolbar for fixed shapes, the
 * whole screen, cancel and accept. Mouse, key and button events are passed to selection_, which
 * holds the rectangle; outcomes that may end the picking go through handle, which reports to
 * onDone. Painting keeps no state of its own: it reads selection_ afresh, so code that changes the
 * selection here calls update() afterwards.
 */
#include "capture/picker/AreaSelectView.h"

#include "platform/Localization.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

namespace {

QRectF toQt(const Rect& r) { return {r.x, r.y, r.width, r.height}; }
Point toPoint(const QPointF& p) { return {p.x(), p.y()}; }

// Takes the untranslated texts: title and help are both localized here.
QPushButton* toolbarButton(const QString& title, const QString& help, QWidget* parent) {
  auto* button = new QPushButton(localized(title), parent);
  button->setToolTip(localized(help));
  button->setFocusPolicy(Qt::NoFocus);  // keys belong to the view (Return, Escape)
  return button;
}

}  // namespace

// Also used by the area outline, which paints its frame and tab at 0.95, so a change here
// recolours both.
QColor AreaSelectView::accent(double alpha) { return QColor::fromRgbF(0.42f, 0.7f, 1.0f, float(alpha)); }

// The view's size bounds the selection, in the same coordinates as the mouse events. selection_
// must exist before buildToolbar runs, which fills the shape list from its presets.
AreaSelectView::AreaSelectView(QSize size, double stageAspect, QWidget* parent)
    : QWidget(parent), selection_({double(size.width()), double(size.height())}, stageAspect) {
  resize(size);
  setCursor(Qt::CrossCursor);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(false);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 48, 0, 0);
  column->addWidget(buildToolbar(), 0, Qt::AlignHCenter | Qt::AlignTop);
  column->addStretch();
}

QWidget* AreaSelectView::buildToolbar() {
  auto* bar = new QWidget(this);
  // The name ties the background rule to the bar alone; without it the buttons and labels inside
  // would match the rule too.
  bar->setObjectName(QStringLiteral("areaToolbar"));
  bar->setAttribute(Qt::WA_StyledBackground);
  bar->setStyleSheet(QStringLiteral("#areaToolbar { background: rgba(20, 20, 20, 235); border-radius: 10px; }"
                                    "QLabel { color: white; font-weight: 500; }"));
  auto* row = new QHBoxLayout(bar);
  row->setSpacing(8);
  row->setContentsMargins(14, 8, 8, 8);
  row->addWidget(new QLabel(localized(QStringLiteral("Drag to choose the area to send")), bar));
  shapes_ = new QComboBox(bar);
  for (const auto& preset : selection_.presets()) shapes_->addItem(preset.title);
  shapes_->setToolTip(localized(QString::fromUtf8("Keep the area a fixed shape. “Match stage” fills the stage with no bars")));
  shapes_->setFocusPolicy(Qt::NoFocus);
  // Items were added in the order of presets(), so the row number is what chooseShape expects.
  // `activated` fires for the user's choices, not when code sets the index.
  connect(shapes_, &QComboBox::activated, this, [this](int index) {
    selection_.chooseShape(index);
    update();
  });
  row->addWidget(shapes_);
  auto* whole = toolbarButton(QStringLiteral(QV_TEXT("Whole screen")), QStringLiteral(QV_TEXT("Select the entire display")), bar);
  connect(whole, &QPushButton::clicked, this, [this] {
    selection_.wholeScreen();
    update();
  });
  auto* cancel = toolbarButton(QStringLiteral("Cancel"), QStringLiteral(QV_TEXT("Close without changing the area (Esc)")), bar);
  connect(cancel, &QPushButton::clicked, this, [this] { handle(AreaSelection::Outcome::cancel); });
  auto* done = toolbarButton(QStringLiteral(QV_TEXT("Use This Area")), QStringLiteral(QV_TEXT("Send only this area (Return)")), bar);
  connect(done, &QPushButton::clicked, this, [this] { handle(selection_.accept()); });
  row->addWidget(whole);
  row->addWidget(cancel);
  row->addWidget(done);
  return bar;
}

// An accept passes on the current selection, a cancel passes none, and a beep leaves the view
// open. onDone must not delete the view at once, because the mouse handlers call update() after
// this returns; the picker's finish hides the window and leaves deletion to deleteLater.
void AreaSelectView::handle(AreaSelection::Outcome outcome) {
  switch (outcome) {
    case AreaSelection::Outcome::accept:
      if (onDone) onDone(selection_.selection());
      break;
    case AreaSelection::Outcome::cancel:
      if (onDone) onDone(std::nullopt);
      break;
    case AreaSelection::Outcome::beep:
      QApplication::beep();
      break;
    case AreaSelection::Outcome::none:
      break;
  }
}

void AreaSelectView::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  handle(selection_.mouseDown(toPoint(e->position()), 1));
  update();
}

// Qt delivers the second press of a double click here instead of to mousePressEvent. The base
// class would forward it there as a plain press, and the click count of 2 would be lost.
void AreaSelectView::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  handle(selection_.mouseDown(toPoint(e->position()), 2));
  update();
}

// With mouse tracking off, moves arrive only while a button is held down.
void AreaSelectView::mouseMoveEvent(QMouseEvent* e) {
  selection_.mouseDragged(toPoint(e->position()));
  update();
}

void AreaSelectView::mouseReleaseEvent(QMouseEvent*) {
  selection_.mouseUp();
  update();
}

void AreaSelectView::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      handle(selection_.accept());
      return;
    case Qt::Key_Escape:
      handle(AreaSelection::Outcome::cancel);
      return;
    default:
      QWidget::keyPressEvent(e);
  }
}

void AreaSelectView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Under the odd-even rule the selection's rectangle inside the full one becomes a hole, so the
  // chosen area stays undimmed. With no selection the whole view is dimmed.
  QPainterPath dim;
  dim.setFillRule(Qt::OddEvenFill);
  dim.addRect(rect());
  if (selection_.selection()) dim.addRect(toQt(*selection_.selection()));
  painter.fillPath(dim, QColor(0, 0, 0, int(0.45 * 255)));
  if (!selection_.selection()) return;
  const QRectF s = toQt(*selection_.selection());
  drawSelection(painter, s);
  drawSizeLabel(painter, s);
}

void AreaSelectView::drawSelection(QPainter& painter, const QRectF& s) {
  painter.setPen(QPen(accent(), 2));
  painter.setBrush(Qt::NoBrush);
  // Moved out by half the pen's width, the line stays outside the selection: with a left edge at
  // 100 it is centred on 99 and covers 98 to 100.
  painter.drawRect(s.adjusted(-1, -1, 1, 1));
  painter.setPen(QPen(accent(), 1.5));
  painter.setBrush(Qt::white);
  for (const QPointF& c : {s.topLeft(), s.topRight(), s.bottomLeft(), s.bottomRight()})
    painter.drawRoundedRect(QRectF(c.x() - 6, c.y() - 6, 12, 12), 3, 3);
}

void AreaSelectView::drawSizeLabel(QPainter& painter, const QRectF& s) {
  QFont font = painter.font();
  font.setPointSizeF(11);
  font.setWeight(QFont::DemiBold);
  font.setStyleHint(QFont::Monospace);
  painter.setFont(font);
  const QString text = sizeLabelText({s.x(), s.y(), s.width(), s.height()});
  // Measured after setFont, so the size fits the font the text is drawn in; the background and the
  // text rectangle both depend on it.
  const QSizeF textSize = painter.fontMetrics().size(Qt::TextSingleLine, text);
  const Rect bg = sizeLabelBackground({s.x(), s.y(), s.width(), s.height()}, {textSize.width(), textSize.height()},
                                      double(height()));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor::fromRgbF(0.08f, 0.08f, 0.08f, 0.9f));
  painter.drawRoundedRect(toQt(bg), 5, 5);
  painter.setPen(Qt::white);
  painter.drawText(QRectF(bg.x + 6, bg.y + 3, textSize.width(), textSize.height()), text);
}

}  // namespace qv
