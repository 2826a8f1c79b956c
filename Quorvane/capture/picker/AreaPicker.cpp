#include "capture/picker/AreaPicker.h"

#include "capture/picker/AreaSelectView.h"

#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>

namespace qv {

namespace {

std::unique_ptr<AreaPicker> openPicker;

// The window under the view: the screen as it was, so the dimming works with or
// without a compositing manager.
class StillBackdrop : public QWidget {
 public:
  explicit StillBackdrop(QPixmap still) : still_(std::move(still)) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (still_.isNull()) painter.fillRect(rect(), Qt::black);
    else painter.drawPixmap(rect(), still_);
  }

 private:
  QPixmap still_;
};

}  // namespace

AreaPicker::AreaPicker(QScreen* screen, std::optional<Rect> selection, double stageAspect, Completion completion)
    : completion_(std::move(completion)) {
  const QRect frame = screen->geometry();
  window_ = std::make_unique<StillBackdrop>(screen->grabWindow(0));
  window_->setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint);
  window_->setWindowTitle(QStringLiteral("Quorvane area picker"));
  window_->setGeometry(frame);
  auto* layout = new QVBoxLayout(window_.get());
  layout->setContentsMargins(0, 0, 0, 0);
  view_ = new AreaSelectView(frame.size(), stageAspect, window_.get());
  layout->addWidget(view_);
  if (selection) view_->selection().preselect(*selection);
  view_->onDone = [this](std::optional<Rect> area) { finish(area); };
}

AreaPicker::~AreaPicker() = default;

QWidget* AreaPicker::window() const { return window_.get(); }

void AreaPicker::open(QScreen* screen, std::optional<Rect> selection, double stageAspect, Completion completion) {
  if (!screen) return;
  if (openPicker) openPicker->finish(std::nullopt);
  openPicker.reset(new AreaPicker(screen, selection, stageAspect, std::move(completion)));
  QWidget* w = openPicker->window_.get();
  w->show();
  w->raise();
  w->activateWindow();
  openPicker->view_->setFocus();
  openPicker->takeKeyboardOnceShown();
}

// Bypassing the window manager, the picker gets the keys only by asking for them.
// Within the program the view takes them at once; X grants the grab only once the
// window is on screen, which a loaded machine does late, and until then Return or
// Escape pressed over another program's window would go to that program.
void AreaPicker::takeKeyboardOnceShown() {
  view_->grabKeyboard();
  // The timer lives with the window, which outlives the picker by an event
  // (finish() hands it to deleteLater): it knows the window only.
  QWidget* window = window_.get();
  auto* timer = new QTimer(window);
  timer->setInterval(20);
  auto tries = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, window, [window, timer, tries] {
    QWindow* handle = window->windowHandle();
    const bool granted = window->isVisible() && handle && handle->isExposed() && handle->setKeyboardGrabEnabled(true);
    if (granted) window->activateWindow();
    // Shown since it was made: hidden, the picker has finished.
    if (!granted && window->isVisible() && ++*tries <= 500) return;
    timer->stop();
    timer->deleteLater();
  });
  timer->start();
}

AreaPicker* AreaPicker::current() { return openPicker.get(); }

void AreaPicker::finish(std::optional<Rect> area) {
  if (openPicker.get() != this) return;
  view_->releaseKeyboard();
  window_->hide();
  Completion completion = std::move(completion_);
  // The picker goes once this event is handled; its widgets may be on the stack now.
  std::unique_ptr<AreaPicker> self = std::move(openPicker);
  self->window_.release()->deleteLater();
  if (completion) completion(area ? std::optional<Rect>(integralRect(*area)) : std::nullopt);
}

}  // namespace qv
