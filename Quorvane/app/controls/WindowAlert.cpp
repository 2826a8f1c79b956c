#include "app/controls/WindowAlert.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QSpacerItem>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <vector>
#include <vector>

namespace qv {
namespace {

// Room the window manager takes beside the title in a frame: the window's icon,
// its buttons and the frame's padding.
constexpr int frameButtonsWidth = 140;

int titleWidth(const QDialog& alert) {
  QFont font = QApplication::font();
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(alert.windowTitle()) + frameButtonsWidth;
}

// The frame the manager put around `widget`, once it is known; Qt reads it from
// _NET_FRAME_EXTENTS, or, before the manager has set that, from the frame's size
// against the window's, which is nonsense while the two are being resized.
QMargins frameOf(const QWidget& widget) {
  const QWindow* handle = widget.windowHandle();
  return handle ? handle->frameMargins() : QMargins();
}

// Keeps an alert centred over its window until the window manager has settled
// it: on Show, then on each move, resize, expose or activation until the alert's
// frame is known and sits where it was asked to. After that a move somewhere
// else is the user's drag and is left alone; until then a grown alert is centred
// again.
class AlertPlacement : public QObject {
 public:
  AlertPlacement(QDialog& alert, QWidget& window) : QObject(&alert), alert_(alert), window_(&window) {
    alert.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &alert_) return false;
    switch (event->type()) {
      case QEvent::Show:
        placed_ = movedByUser_ = false;
        asked_.clear();
        centre();
        break;
      case QEvent::Move:
        if (placed_) movedByUser_ = movedByUser_ || byUser(*event);
        else if (!movedByUser_) centre();
        break;
      // A message box fits itself to its text as it shows.
      case QEvent::Resize:
      case QEvent::Expose:
      case QEvent::WindowActivate:
        if (alert_.isVisible() && !movedByUser_) centre();
        break;
      default: break;
    }
    return false;
  }

 private:
  // The alert's frame, or, while the manager has not framed it or Qt's reading
  // of it is off, the window's: one manager draws both with the same theme, and a
  // dialog's frame is never thicker than its resizable window's.
  QMargins alertFrame() const {
    const QMargins window = frameOf(*window_);
    const QMargins own = frameOf(alert_);
    const bool known = !own.isNull() && own.left() >= 0 && own.top() >= 0 && own.right() >= 0 &&
                       own.bottom() >= 0 && own.left() <= window.left() && own.top() <= window.top() &&
                       own.right() <= window.right() && own.bottom() <= window.bottom();
    return known ? own : window;
  }

  // A move the server reports to a place we never asked for; the report of an
  // earlier request can still arrive after a later one was made.
  bool byUser(const QEvent& move) const {
    const QPoint now = alert_.geometry().topLeft();
    return move.spontaneous() && now != target_ && std::find(asked_.begin(), asked_.end(), now) == asked_.end();
  }

  void centre() {
    if (!window_) return;
    // From the client geometries, which Qt keeps current from the server, rather
    // than frameGeometry(), which mixes them with a frame read at another time.
    const QRect parent = window_->geometry().marginsAdded(frameOf(*window_));
    const QMargins frame = alertFrame();
    const QSize outer = alert_.size().grownBy(frame);
    QPoint topLeft = parent.center() - QPoint(outer.width() / 2, outer.height() / 2);
    if (const QScreen* screen = window_->screen()) {
      const QRect room = screen->availableGeometry();
      topLeft.setX(std::clamp(topLeft.x(), room.left(), std::max(room.left(), room.right() - outer.width())));
      topLeft.setY(std::clamp(topLeft.y(), room.top(), std::max(room.top(), room.bottom() - outer.height())));
    }
    // Placed by the client's corner: move() would subtract whatever frame Qt
    // last read, right or not.
    target_ = topLeft + QPoint(frame.left(), frame.top());
    const bool framed = !frameOf(alert_).isNull() && frame == frameOf(alert_);
    if (alert_.geometry().topLeft() == target_) {
      placed_ = placed_ || framed;
      return;
    }
    placed_ = false;
    // Not a size the caller chose: a message box still fits itself when shown again.
    const bool sized = alert_.testAttribute(Qt::WA_Resized);
    asked_.push_back(target_);
    alert_.setGeometry(QRect(target_, alert_.size()));
    alert_.setAttribute(Qt::WA_Resized, sized);
  }

  QDialog& alert_;
  QPointer<QWidget> window_;
  QPoint target_;
  std::vector<QPoint> asked_;  // since it last showed
  bool placed_ = false;
  bool movedByUser_ = false;
};

void plainButtons(QDialog& alert) {
  const QList<QAbstractButton*> buttons = alert.findChildren<QAbstractButton*>();
  for (QAbstractButton* button : buttons) {
    if (qobject_cast<QDialogButtonBox*>(button->parentWidget())) button->setIcon(QIcon());
  }
}

void fitTitle(QDialog& alert) {
  const int width = titleWidth(alert);
  if (auto* box = qobject_cast<QMessageBox*>(&alert)) {
    // A message box sizes itself to its layout when shown; a strut in the layout
    // is what it measures.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
      grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                    grid->columnCount());
    }
    return;
  }
  alert.setMinimumWidth(std::max(alert.minimumWidth(), width));
}

// Opens the alert once the window it watches shows.
class OpenWhenShown : public QObject {
 public:
  explicit OpenWhenShown(QDialog& alert) : QObject(&alert), alert_(alert) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show && !done_) {
      done_ = true;
      alert_.open();
    }
    return false;
  }

 private:
  QDialog& alert_;
  bool done_ = false;
};

QWidget* windowOf(QDialog& alert, QWidget* anchor) {
  if (anchor) return anchor->window();
  return alert.parentWidget() ? alert.parentWidget()->window() : nullptr;
}

}  // namespace

void prepareWindowAlert(QDialog& alert, QWidget* anchor) {
  QWidget* window = windowOf(alert, anchor);
  if (window && alert.parentWidget() != window) alert.setParent(window, alert.windowFlags());
  alert.setWindowModality(Qt::WindowModal);
  plainButtons(alert);
  fitTitle(alert);
  if (window) new AlertPlacement(alert, *window);
}

void openWindowAlert(QDialog& alert, QWidget* anchor) {
  prepareWindowAlert(alert, anchor);
  QWidget* window = alert.parentWidget();
  if (!window || window->isVisible()) {
    alert.open();
    return;
  }
  // Asked for before the window is on screen: it follows the window.
  window->installEventFilter(new OpenWhenShown(alert));
}

}  // namespace qv
