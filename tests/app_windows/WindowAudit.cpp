/*
 * Paints widgets into a device that keeps the boxes of texts and pixmaps instead of pixels, and
 * turns what breaks the rules into WindowFault records. auditWidgets lets the layouts settle
 * first, then runs the text check and the sibling check on the window and its visible children.
 * auditTitle and auditMenu stand apart: one measures the title against the frame that managedFrame
 * finds by walking the X window tree, the other sends the menu hover events and reads the tooltip.
 * No recording outlives a call, since each reading builds its own device. As with other widget
 * code, the calls belong on the GUI thread.
 */
#include "app_windows/WindowAudit.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>
#include <QThread>
#include <QToolTip>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>

namespace qv::test {
namespace {

constexpr double slack = 1.0;  // antialiasing and rounding, in pixels
const QChar ellipsis(0x2026);

struct PaintedText {
  QString text;
  QRectF box;   // from the cap height to the baseline, over the advance
  QRectF clip;  // the painter's clip then (empty: none)
  QFont font;
};

// Keeps what a widget paints as text, in the widget's own coordinates.
class TextRecorder : public QPaintEngine {
 public:
  // Claiming every feature makes QPainter hand over text and transforms as they are instead of
  // emulating what an engine lacks. The drawing callbacks must therefore apply the painter's
  // transform themselves.
  TextRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return QPaintEngine::User; }
  void updateState(const QPaintEngineState&) override {}
  void drawPixmap(const QRectF& target, const QPixmap&, const QRectF&) override {
    pictures.push_back(painter()->combinedTransform().mapRect(target));
  }
  // Shapes are dropped on purpose: backgrounds and borders have no part in the checks, so only
  // text items and pixmaps leave a record.
  void drawPath(const QPainterPath&) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  // The point given is the left end of the baseline, so the box grows upwards from it. With the
  // point at (10, 20), a width of 50 and a cap height of 8, it spans x 10 to 60 and y 12 to 20
  // before the transform. Descenders lie below the box and are not measured.
  void drawTextItem(const QPointF& at, const QTextItem& item) override {
    const QTransform to = painter()->combinedTransform();
    const QFontMetricsF metrics(item.font());
    const QRectF ink(at.x(), at.y() - metrics.capHeight(), item.width(), metrics.capHeight());
    QRectF clip;
    // The painter gives its clip in logical coordinates, so it goes through the same transform as
    // the text before the two can be compared.
    if (painter()->hasClipping()) clip = to.mapRect(painter()->clipBoundingRect());
    texts.push_back({item.text(), to.mapRect(ink), clip, item.font()});
  }
  std::vector<PaintedText> texts;
  std::vector<QRectF> pictures;
};

class TextDevice : public QPaintDevice {
 public:
  explicit TextDevice(QSize size) : size_(size) {}
  QPaintEngine* paintEngine() const override { return &engine_; }
  std::vector<PaintedText>& texts() { return engine_.texts; }
  std::vector<QRectF>& pictures() { return engine_.pictures; }

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth: return size_.width();
      case PdmHeight: return size_.height();
      // Integer form of 25.4 mm per inch at the 96 dpi reported below: 960 pixels give 254 mm, and
      // 96 pixels give 25 after truncation.
      case PdmWidthMM: return size_.width() * 254 / 960;
      case PdmHeightMM: return size_.height() * 254 / 960;
      case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
      case PdmDepth: return 32;
      // A ratio of 1 keeps one device unit equal to one widget pixel, so recorded boxes can be
      // held against the widget's size without scaling.
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
      default: return QPaintDevice::metric(m);
    }
  }

 private:
  QSize size_;
  // Mutable because paintEngine() is const in Qt's interface yet must return an engine that
  // painting changes.
  mutable TextRecorder engine_;
};

bool isVisibleIn(const QWidget& widget, const QWidget& window) {
  return &widget == &window ? widget.isVisible() : widget.isVisibleTo(&window) && widget.isVisible();
}

// GL surfaces paint through their own context, not a painter.
bool paintsWithPainter(const QWidget& widget) { return !widget.inherits("QOpenGLWidget"); }

// The walk goes from the widget up to and including its window, so naming a container exempts what
// lies inside it as well. Widgets without an object name are passed over and cannot match.
bool allowed(const QStringList& names, const QWidget& widget) {
  for (const QWidget* w = &widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
    if (!w->objectName().isEmpty() && names.contains(w->objectName())) return true;
  }
  return false;
}

// A text scrolled to its start: all of its height shows, and the edge it begins at.
bool showsItsStart(const PaintedText& painted, const QRectF& visible) {
  if (painted.box.top() < visible.top() || painted.box.bottom() > visible.bottom()) return false;
  // Right-to-left text begins at its right edge, so that is the edge that has to be in view; the
  // other end may run out of sight.
  const double start = painted.text.isRightToLeft() ? painted.box.right() : painted.box.left();
  return start >= visible.left() && start <= visible.right();
}

// Records one widget's own painting and reports two separate faults, cut and elided; a text can
// earn both. Widgets with no area and GL surfaces are skipped, as there is nothing to record from
// them.
void auditTexts(QWidget& widget, const WindowAuditRules& rules, std::vector<WindowFault>& faults) {
  if (!paintsWithPainter(widget) || widget.width() <= 0 || widget.height() <= 0) return;
  TextDevice device(widget.size());
  // The widget alone: each child is read on its own.
  widget.render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
  // For a widget 100 by 20 the limits become -1 to 101 and -1 to 21, so a glyph box rounded just
  // over the edge is not reported.
  const QRectF bounds = QRectF(QPointF(0, 0), QSizeF(widget.size())).adjusted(-slack, -slack, slack, slack);
  for (const PaintedText& painted : device.texts()) {
    // A lone direction mark (an isolate around a number) has no ink to cut.
    const bool ink = std::any_of(painted.text.begin(), painted.text.end(),
                                 [](QChar c) { return !c.isSpace() && c.category() != QChar::Other_Format; });
    if (!ink) continue;
    QRectF visible = bounds;
    // The clip can only narrow the visible area: a text inside the widget still counts as cut when
    // the painter's clip stops short of it.
    if (!painted.clip.isEmpty()) visible &= painted.clip.adjusted(-slack, -slack, slack, slack);
    const QString path = widgetPath(widget);
    const bool scrolls = allowed(rules.mayScroll, widget) && showsItsStart(painted, visible);
    if (!visible.contains(painted.box) && !scrolls) {
      faults.push_back({path, painted.text,
                        QStringLiteral("cut: text spans x %1–%2, y %3–%4 in a %5×%6 widget")
                            .arg(painted.box.left(), 0, 'f', 0)
                            .arg(painted.box.right(), 0, 'f', 0)
                            .arg(painted.box.top(), 0, 'f', 0)
                            .arg(painted.box.bottom(), 0, 'f', 0)
                            .arg(widget.width())
                            .arg(widget.height())});
    }
    if (painted.text.contains(ellipsis) && !allowed(rules.mayElide, widget)) {
      // A text written with "…" ("Save as…") is whole; a shortened one is not.
      QStringList whole{widget.property("text").toString(), widget.accessibleName(), widget.toolTip(),
                        widget.windowTitle(), widget.property("placeholderText").toString()};
      const QList<QAction*> actions = widget.actions();
      for (const QAction* action : actions) whole << action->text();
      // The painted text, ellipsis included, must occur in one of the widget's own strings once
      // mnemonic marks are gone. "Save as…" is found in "Save &as…" and passes; "Proj…" is not
      // found in "Project" and is reported.
      const bool written = std::any_of(whole.begin(), whole.end(), [&](const QString& w) {
        return !w.isEmpty() && QString(w).remove(QLatin1Char('&')).contains(painted.text);
      });
      if (!written)
        faults.push_back({path, painted.text, QStringLiteral("elided")});
    }
  }
}

bool overlapAllowed(const WindowAuditRules& rules, const QWidget& a, const QWidget& b) {
  return std::any_of(rules.mayOverlap.begin(), rules.mayOverlap.end(), [&](const auto& pair) {
    return (pair.first == a.objectName() && pair.second == b.objectName()) ||
           (pair.first == b.objectName() && pair.second == a.objectName());
  });
}

// Compares the direct children of one parent, whose geometries share that parent's coordinates.
// Calling it for each widget in turn covers the deeper levels.
void auditSiblings(QWidget& parent, QWidget& window, const WindowAuditRules& rules,
                   std::vector<WindowFault>& faults) {
  if (rules.layered.contains(parent.objectName()) ||
      rules.layered.contains(QString::fromLatin1(parent.metaObject()->className())))
    return;
  std::vector<QWidget*> shown;
  for (QObject* child : parent.children()) {
    auto* w = qobject_cast<QWidget*>(child);
    // Child windows such as dialogs float over their parent and have screen coordinates, so they
    // are left out, as are hidden and empty widgets.
    if (w && !w->isWindow() && isVisibleIn(*w, window) && !w->geometry().isEmpty()) shown.push_back(w);
  }
  for (size_t i = 0; i < shown.size(); ++i) {
    // Starting at i + 1 meets each pair once and never compares a widget with itself.
    for (size_t j = i + 1; j < shown.size(); ++j) {
      // Widgets that merely touch share no pixels: x 0 to 49 beside x 50 to 99 gives an empty
      // rectangle. If the second began at 48, the overlap would be 2 wide.
      const QRect common = shown[i]->geometry() & shown[j]->geometry();
      if (common.isEmpty() || overlapAllowed(rules, *shown[i], *shown[j])) continue;
      faults.push_back({widgetPath(*shown[i]), widgetPath(*shown[j]),
                        QStringLiteral("overlaps its sibling by %1×%2").arg(common.width()).arg(common.height())});
    }
  }
}

// Doubled ampersands are parked as a control character while single ones are removed, then come
// back as one. "&Save && close\tCtrl+S" becomes "Save & close", the shortcut after the tab being
// dropped.
QString withoutMnemonic(QString text) {
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
  return text.section(QLatin1Char('\t'), 0, 0).trimmed();
}

}  // namespace

// Returns an empty rectangle when the platform is not X11, the window has no native handle yet, a
// request fails, or no manager has reparented the window. Callers have to tell that apart from a
// real frame.
QRect managedFrame(const QWidget& window) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !window.internalWinId()) return {};
  xcb_connection_t* c = x11->connection();
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  // Up to the root's child: the manager's frame around the window.
  xcb_window_t top = xcb_window_t(window.internalWinId());
  for (;;) {
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, top), nullptr);
    if (!tree) return {};
    const xcb_window_t parent = tree->parent;
    std::free(tree);
    if (parent == root || parent == XCB_WINDOW_NONE) break;
    top = parent;
  }
  if (top == xcb_window_t(window.internalWinId())) return {};
  xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, top), nullptr);
  if (!g) return {};
  // X reports the size without the border, so it is added on both sides: a width of 400 with a
  // border of 1 gives 402. The position is relative to the root, hence already in screen
  // coordinates.
  const QRect frame(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width);
  std::free(g);
  return frame;
}

QString widgetPath(const QWidget& widget) {
  QStringList names;
  for (const QWidget* w = &widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
    names.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
  }
  return names.join(QLatin1Char('/'));
}

std::vector<PaintedItem> paintedItems(QWidget& widget) {
  std::vector<PaintedItem> items;
  // Gives an empty list for a widget that cannot be recorded, which looks the same as one that
  // paints nothing.
  if (!paintsWithPainter(widget) || widget.width() <= 0 || widget.height() <= 0) return items;
  TextDevice device(widget.size());
  widget.render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
  for (const PaintedText& painted : device.texts())
    if (!painted.text.trimmed().isEmpty()) items.push_back({painted.text, painted.box, painted.font});
  for (const QRectF& picture : device.pictures()) items.push_back({QString(), picture, QFont()});
  return items;
}

QStringList paintedTexts(QWidget& widget) {
  QStringList texts;
  for (const PaintedItem& item : paintedItems(widget))
    if (!item.text.isEmpty()) texts << item.text;
  return texts;
}

namespace {

// Every shown widget's place, to tell when layouts have stopped moving.
QList<QRect> shownGeometries(QWidget& window) {
  QList<QRect> places{window.geometry()};
  for (QWidget* child : window.findChildren<QWidget*>())
    if (!child->isWindow() && isVisibleIn(*child, window)) places << child->geometry();
  return places;
}

// What a user sees: a row shown a moment ago is laid out before the next paint,
// and a layout that changes a control's height (a segmented control taking a
// second row) asks for another pass. On a loaded machine the audit may come
// between them, so it waits until two passes in a row move nothing; a layout that
// never settles is read as it stands and reported.
void settleLayouts(QWidget& window) {
  QList<QRect> before = shownGeometries(window);
  // Any movement resets the count, so the loop ends after two still passes in a row or 40 passes
  // in total.
  for (int pass = 0, still = 0; pass < 40 && still < 2; ++pass) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // User input stays queued, so a click or key cannot change the window while it is being
    // settled.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QList<QRect> now = shownGeometries(window);
    still = now == before ? still + 1 : 0;
    before = std::move(now);
    // Only a pass that moved something sleeps, which bounds the sleeping at 200 ms over 40 passes.
    if (still == 0) QThread::msleep(5);
  }
}

}  // namespace

std::vector<WindowFault> auditWidgets(QWidget& window, const WindowAuditRules& rules) {
  // Must come before the widgets are collected: the events it runs may create, delete, show or
  // hide some of them.
  settleLayouts(window);
  std::vector<WindowFault> faults;
  std::vector<QWidget*> widgets{&window};
  const QList<QWidget*> children = window.findChildren<QWidget*>();
  for (QWidget* child : children) {
    if (!child->isWindow() && isVisibleIn(*child, window)) widgets.push_back(child);
  }
  for (QWidget* widget : widgets) {
    auditTexts(*widget, rules, faults);
    auditSiblings(*widget, window, rules, faults);
  }
  return faults;
}

std::vector<WindowFault> auditTitle(QWidget& window) {
  // Openbox's default frame: the title in bold 8-point sans, an icon and three
  // buttons of about 20 pixels each beside it, and a little padding.
  QFont frameFont(QStringLiteral("Sans"));
  frameFont.setPointSizeF(8);
  frameFont.setBold(true);
  // Comes to 96 pixels. A title 210 wide thus needs 306: a frame of 306 passes and one of 305 is
  // reported.
  constexpr int frameButtons = 4 * 20 + 16;
  // Qt replaces this marker with an asterisk or nothing, so it never shows as written and must not
  // add to the width.
  const QString title = QString(window.windowTitle()).remove(QStringLiteral("[*]"));
  const int advance = qCeil(QFontMetricsF(frameFont).horizontalAdvance(title));
  const QRect frame = managedFrame(window);
  // Without a manager's frame, Qt's own idea of the frame width stands in.
  const int width = frame.isEmpty() ? window.frameGeometry().width() : frame.width();
  if (advance + frameButtons <= width) return {};
  return {{widgetPath(window), title,
           QStringLiteral("title needs %1 px with the frame's buttons; the frame is %2 px wide")
               .arg(advance + frameButtons)
               .arg(width)}};
}

// The menu must be on screen, since item positions and hover help depend on it. Separators and
// hidden actions are skipped.
std::vector<WindowFault> auditMenu(QMenu& menu) {
  std::vector<WindowFault> faults;
  const QList<QAction*> actions = menu.actions();
  for (QAction* action : actions) {
    if (action->isSeparator() || !action->isVisible()) continue;
    const QRect item = menu.actionGeometry(action);
    QHelpEvent help(QEvent::ToolTip, item.center(), menu.mapToGlobal(item.center()));
    QApplication::sendEvent(&menu, &help);
    const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    const QString title = withoutMnemonic(action->text());
    // Both sides lose mnemonics and shortcuts and case is ignored, so help reading "save as"
    // repeats "Save &As". An item without help is no fault.
    if (!shown.isEmpty() && withoutMnemonic(shown).compare(title, Qt::CaseInsensitive) == 0)
      faults.push_back({widgetPath(menu) + QLatin1Char('/') + title, shown,
                        QStringLiteral("hover help repeats the title")});
  }
  return faults;
}

// No faults give an empty string, so a test can compare the result with "" and have the list
// printed on failure.
std::string describe(const std::vector<WindowFault>& faults) {
  std::string out;
  for (const WindowFault& f : faults)
    out += "  " + f.where.toStdString() + ": \"" + f.text.toStdString() + "\" " + f.what.toStdString() + "\n";
  return out;
}

}  // namespace qv::test
