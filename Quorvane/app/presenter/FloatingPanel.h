#pragma once
// The one form of the presenter's floating panels (teleprompter, timer,
// remote): a frameless tool window above the others that never takes the focus
// nor activates, stays on every desktop, keeps out of the task bar and the
// pager, and moves when its background is dragged. Its ground is see-through
// where a compositing manager blends it; on a bare X server such a window would
// show black, so there it is painted opaque.
//
// Thread: main.

#include <QColor>
#include <QPoint>
#include <QWidget>

#include <optional>

class QScreen;

namespace qv {

class FloatingPanel : public QWidget {
 public:
  explicit FloatingPanel(const QString& title, QWidget* parent = nullptr);

  // Whether the panel was made see-through (a compositor ran when it was made).
  bool composited() const { return composited_; }
  // `colour` at `alpha` on a see-through panel, else opaque.
  QColor ground(QColor colour, double alpha) const;

  // Shows the panel in front without taking the focus; the desktop-wide hints
  // go on again first, as a window manager drops them while it is withdrawn.
  void orderFront();
  void orderOut();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void markForEveryDesktop();

  // Where the pointer grabbed the panel, while it is moved by hand (no window
  // manager to move it).
  std::optional<QPoint> grab_;
  bool composited_ = false;
};

// Whether a compositing manager owns this screen's selection (_NET_WM_CM_S0).
bool desktopComposites();

// The application's first visible ordinary window (not a panel nor the
// drawing window); null without one.
QWidget* mainWindow();
// That window's screen, else the primary screen; null without any.
QScreen* mainWindowScreen();

}  // namespace qv
