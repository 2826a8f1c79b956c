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

#include <algorithm>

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

// Keeps the alert's placement: centred over its window once it shows and once
// more when the frame it got is known.
class AlertPlacement : public QObject {
 public:
  AlertPlacement(QDialog& alert, QWidget& window) : QObject(&alert), alert_(alert), window_(&window) {
    alert.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &alert_) return false;
    switch (event->type()) {
      case QEvent::Show: centre(); break;
      // A message box fits itself to its text as it shows.
      case QEvent::Resize:
        if (alert_.isVisible()) centre();
        break;
      case QEvent::Expose:
      case QEvent::WindowActivate:
        if (!framed_ && alert_.frameGeometry().size() != alert_.size()) {
          framed_ = true;
          centre();
        }
        break;
      default: break;
    }
    return false;
  }

 private:
  void centre() {
    if (!window_) return;
    const QRect parent = window_->frameGeometry();
    QSize frame = alert_.frameGeometry().size();
    if (frame == alert_.size()) {
      // Not framed yet: the window's own frame is the best guess of the alert's.
      frame += parent.size() - window_->size();
    }
    QPoint topLeft = parent.center() - QPoint(frame.width() / 2, frame.height() / 2);
    if (const QScreen* screen = window_->screen()) {
      const QRect room = screen->availableGeometry();
      topLeft.setX(std::clamp(topLeft.x(), room.left(), std::max(room.left(), room.right() - frame.width())));
      topLeft.setY(std::clamp(topLeft.y(), room.top(), std::max(room.top(), room.bottom() - frame.height())));
    }
    alert_.move(topLeft);
  }

  QDialog& alert_;
  QPointer<QWidget> window_;
  bool framed_ = false;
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
