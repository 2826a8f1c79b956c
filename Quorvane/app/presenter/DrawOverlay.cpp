/*
 * Runs one drawing or laser session by joining a stroke canvas, the window that shows it, an input
 * window and a small bar. Pointer events from the input window go to the canvas, and the stroke
 * window is then told that the strokes changed. Leaving goes through stop(), which ends in
 * tearDown() at once or, for a laser with strokes left, when a timer fires. The override cursor is
 * pushed and popped in takeMouse() and releaseMouse(), which must stay paired.
 */
#include "app/presenter/DrawOverlay.h"

#include "app/presenter/DrawToolbar.h"
#include "app/presenter/FloatingPanel.h"
#include "app/presenter/OverlayInput.h"
#include "app/presenter/StrokeWindow.h"
#include "presenter/StrokeCanvas.h"

#include <QGuiApplication>
#include <QScreen>

namespace qv {

namespace {

double firstScreenHeight() {
  const QList<QScreen*> screens = QGuiApplication::screens();
  return screens.isEmpty() ? 0 : screens.front()->geometry().height();
}

// Removed on a later turn: the window or bar may be the one whose event is
// being handled.
template <typename T> void removeLater(QPointer<T>& p) {
  if (p) {
    p->hide();
    p->deleteLater();
  }
  // Forgotten at once, so start() can make a replacement before the old widget is really deleted.
  p = nullptr;
}

}  // namespace

DrawOverlay::DrawOverlay(std::function<double()> clock) : clock_(std::move(clock)) {
  closeWork_.setSingleShot(true);
  QObject::connect(&closeWork_, &QTimer::timeout, [this] { tearDown(); });
}

DrawOverlay::~DrawOverlay() {
  tearDown();
  delete window_.data();
  delete toolbar_.data();
}

bool DrawOverlay::desktopComposites() { return qv::desktopComposites(); }

QWidget* DrawOverlay::window() const { return window_; }

DrawToolbar* DrawOverlay::toolbar() const { return toolbar_; }

uint32_t DrawOverlay::inputWindowId() const { return input_ ? input_->windowId() : 0; }

void DrawOverlay::start(const ScreenDescription& screen, Mode mode) {
  // A lingering laser's timer would otherwise tear down the session that is being resumed.
  closeWork_.stop();
  const QRect place(int(screen.frame.x), int(screen.frame.y), int(screen.frame.width), int(screen.frame.height));
  // Same mode and same place: the canvas and its strokes are kept. Anything else is torn down and
  // built anew.
  if (window_ && mode == mode_ && place == screen_) {
    // Taking the mouse twice would push a second override cursor that one release does not pop.
    if (!takingMouse_) takeMouse();
    // A lingering laser's bar went when it stopped.
    showToolbar();
    return;
  }
  tearDown();
  mode_ = mode;
  screen_ = place;
  const bool laser = mode == Mode::laser;
  canvas_ = std::make_shared<StrokeCanvas>(StrokeCanvas::Placement{place.topLeft(), firstScreenHeight()}, laser,
                                           laser ? laserFadeAfter : fadeAfter, clock_);
  // The handler is looked up when the canvas calls, so it may be set or replaced after start().
  canvas_->onStroke = [this, laser](const std::vector<Point>& points) {
    if (onStroke) onStroke(points, laser);
  };
  canvas_->onStrokeUpdate = [this, laser](const std::optional<std::vector<Point>>& points) {
    if (onStrokeUpdate) onStrokeUpdate(points, laser);
  };
  if (laser)
    canvas_->onMouseDown = [this](Point at) {
      if (onClick) onClick(at);
    };
  window_ = new StrokeWindow(place, canvas_, laser ? laserColor : color, desktopComposites());
  window_->show();

  input_ = std::make_unique<OverlayInput>(place);
  input_->onPress = [this](QPointF at) {
    canvas_->press(at);
    strokesChanged();
  };
  input_->onDrag = [this](QPointF at) {
    canvas_->drag(at);
    strokesChanged();
  };
  input_->onRelease = [this](QPointF) {
    canvas_->finish();
    strokesChanged();
  };
  input_->onRightPress = [this] { exit(); };
  // The keysym comes without Shift applied, so Shift+C also arrives as 'c' and is told apart by
  // the flag.
  input_->onKey = [this](uint32_t keysym, bool shift) {
    if (keysym == OverlayInput::escapeKeysym) exit();
    else if (keysym == 'c' && !shift) clearCanvas();
  };
  takeMouse();
  showToolbar();
}

void DrawOverlay::showToolbar() {
  if (toolbar_) return;
  // The laser has the clicks too: its bar says how to get them back.
  toolbar_ = new DrawToolbar(mode_ == Mode::laser ? DrawToolbar::Tool::laser : DrawToolbar::Tool::pen, fadeAfter > 0,
                             desktopComposites(), [this] { clearCanvas(); }, [this] { exit(); });
  toolbar_->placeOn(screen_);
  toolbar_->show();
  // Raised after takeMouse() has put the input window on top, so that the bar's buttons get their
  // clicks.
  toolbar_->raise();
}

// Finishes the stroke under way as a release would, before checking whether any strokes remain to
// fade.
void DrawOverlay::stop() {
  if (!window_) return;
  canvas_->finish();
  strokesChanged();
  removeLater(toolbar_);
  if (takingMouse_) releaseMouse();
  if (mode_ == Mode::laser && !canvas_->strokes().empty()) {
    // The timer takes milliseconds: a stay of 1.5 s gives about 2100. isLingering() reads this
    // same timer.
    closeWork_.start(int((laserFadeAfter + 0.6) * 1000));
    return;
  }
  tearDown();
}

void DrawOverlay::exit() {
  if (!window_ || !takingMouse_) return;
  stop();
  if (onExit) onExit();
}

// Each step copes with its part being gone already, so this can be called in any state, including
// before the first start().
void DrawOverlay::tearDown() {
  closeWork_.stop();
  if (takingMouse_) releaseMouse();
  removeLater(toolbar_);
  removeLater(window_);
  // Its own event may be the one being handled: it goes on a later turn,
  // seeing nothing more once released.
  if (input_) {
    // This release() is the smart pointer's and gives up ownership; the one that frees the mouse
    // ran in releaseMouse() above.
    QTimer::singleShot(0, [gone = input_.release()] { delete gone; });
  }
  canvas_.reset();
}

void DrawOverlay::clearCanvas() {
  if (!canvas_) return;
  canvas_->clear();
  strokesChanged();
}

// Callers check takingMouse_ first, as Qt stacks override cursors and each push needs its own pop.
void DrawOverlay::takeMouse() {
  takingMouse_ = true;
  QGuiApplication::setOverrideCursor(Qt::CrossCursor);
  ++cursorDepth_;
  if (input_) input_->take(mode_ == Mode::draw);
  if (toolbar_) toolbar_->raise();
}

void DrawOverlay::releaseMouse() {
  takingMouse_ = false;
  QGuiApplication::restoreOverrideCursor();
  --cursorDepth_;
  if (input_) input_->release();
}

void DrawOverlay::strokesChanged() {
  if (window_) window_->strokesChanged();
}

}  // namespace qv
