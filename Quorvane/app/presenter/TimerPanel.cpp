/*
 * Shows the meeting timer in a floating window and keeps it in step with the timer. The buttons
 * only call the timer; what appears comes back through refresh, which runs on the status signal,
 * on document changes and on a half-second tick, and works out the whole face anew from the
 * timer's state and the current date. Moves of the visible window go to the user defaults, and the
 * next build of the window reads them back. The window, label and tick exist only from the first
 * show on, so hide, refresh and shownText allow for their absence.
 */
#include "app/presenter/TimerPanel.h"

#include "app/presenter/FloatingPanel.h"
#include "engine/MeetingTimer.h"
#include "engine/StudioStatus.h"
#include "model/StageDocument.h"
#include "platform/Localization.h"
#include "platform/UserDefaults.h"
#include "app/presenter/PanelSurroundings.h"
#include "presenter/PanelPlaces.h"
#include "presenter/TimerFace.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace qv {

namespace {

// With ".x" this gives "TimerPanel.x", the key that holds the left edge.
QString frameKeyOf(const char* axis) { return QString::fromLatin1(TimerPanel::frameKey) + QLatin1String(axis); }

// Dark, and keeping its place whenever it is moved.
class TimerWindow : public FloatingPanel {
 public:
  explicit TimerWindow(std::function<void()> moved)
      : FloatingPanel(localized(QStringLiteral("Timer"))), moved_(std::move(moved)) {}

 protected:
  void moveEvent(QMoveEvent* event) override {
    FloatingPanel::moveEvent(event);
    moved_();
  }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // Source replaces the pixels, alpha included, instead of blending, so the see-through ground
    // doesn't build up over repeated paints.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), ground(QColor(10, 10, 10), 0.92));
  }

 private:
  std::function<void()> moved_;
};

// The largest size up to 44 at which `text` fits `room`, down to half of it.
int digitsSizeFor(const QString& text, QFont font, int room) {
  // Measures 44 down to 23 in turn; 22 is the floor and is returned without measuring.
  for (int size = TimerPanel::digitsSize; size > TimerPanel::digitsSize / 2; --size) {
    font.setPixelSize(size);
    if (QFontMetrics(font).horizontalAdvance(text) <= room) return size;
  }
  return TimerPanel::digitsSize / 2;
}

// Each button at least as wide as its title, and the panel as wide as they need
// in the interface's language, never narrower than its own width.
void fitWidth(QWidget& window) {
  // The buttons' minimums come first because the layout's minimum is the sum of them. Four buttons
  // of 70 with three gaps of 6 and margins of 12 each side need 322, so the window grows from 260
  // to 322.
  for (QPushButton* b : window.findChildren<QPushButton*>())
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 16);
  window.setFixedWidth(std::max(TimerPanel::width, window.layout()->minimumSize().width()));
}

}  // namespace

TimerPanel::TimerPanel(MeetingTimer& timer, const StageDocument& document, const StudioStatus& status)
    : timer_(timer), document_(document), status_(status) {}

// The label, buttons and tick are children of the window and its connections use it as their
// context, so this one delete ends them all.
TimerPanel::~TimerPanel() { delete window_.data(); }

QWidget* TimerPanel::window() const { return window_; }

void TimerPanel::show() {
  if (!window_) {
    build();
    // Only a newly built window is placed; a later show leaves it where it was hidden.
    place();
  }
  // Refreshed before it comes up, so the first digits are right without waiting for a tick.
  refresh();
  tick_->start();
  window_->orderFront();
}

void TimerPanel::hide() {
  if (!window_) return;
  // Only the tick stops: timer and document changes still refresh the hidden window.
  tick_->stop();
  window_->orderOut();
}

QString TimerPanel::shownText() const { return time_ ? time_->text() : QString(); }

void TimerPanel::build() {
  auto* window = new TimerWindow([this] { saveFrame(); });
  window_ = window;
  window->setFixedSize(width, height);

  time_ = new QLabel(window);
  time_->setAlignment(Qt::AlignCenter);
  QFont font = time_->font();
  font.setPixelSize(digitsSize);
  font.setWeight(QFont::DemiBold);
  time_->setFont(font);
  // Drags on the time move the panel.
  time_->setAttribute(Qt::WA_TransparentForMouseEvents);

  const auto button = [window](const char* title, const char* help) {
    auto* b = new QPushButton(localized(QString::fromUtf8(title)), window);
    b->setToolTip(localized(QString::fromUtf8(help)));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
  };
  // Kept as a member because refresh changes its title and help; the other three keep theirs.
  pause_ = button("Pause", "Pause the timer");
  auto* less = button(QV_TEXT("−1 min"), QV_TEXT("Take one minute off"));
  auto* more = button(QV_TEXT("+1 min"), QV_TEXT("Add one minute"));
  auto* stop = button(QV_TEXT("Stop"), QV_TEXT("Stop the timer and close this panel"));
  QObject::connect(pause_, &QPushButton::clicked, window, [this] { timer_.pauseOrResume(); });
  QObject::connect(less, &QPushButton::clicked, window, [this] { timer_.removeMinute(); });
  QObject::connect(more, &QPushButton::clicked, window, [this] { timer_.addMinute(); });
  // Only stops the timer; hiding the panel is not done here.
  QObject::connect(stop, &QPushButton::clicked, window, [this] { timer_.stop(); });

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(6);
  for (QPushButton* b : {pause_, less, more, stop}) buttons->addWidget(b);
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(12, 14, 12, 10);
  layout->setSpacing(8);
  layout->addWidget(time_, 1);
  layout->addLayout(buttons);
  fitWidth(*window);

  // The time is computed from the current date, so it is read again while shown.
  tick_ = new QTimer(window);
  // Two readings a second show a new second at most about half a second late.
  tick_->setInterval(500);
  QObject::connect(tick_, &QTimer::timeout, window, [this] { refresh(); });
  QObject::connect(&status_, &StudioStatus::timerChanged, window, [this] { refresh(); });
  QObject::connect(&document_, &StageDocument::changed, window, [this] { refresh(); });
}

void TimerPanel::place() {
  const UserDefaults& defaults = UserDefaults::standard();
  std::optional<QPoint> saved;
  // Both coordinates must be stored; one alone counts as no saved place.
  if (auto x = defaults.integer(frameKeyOf(".x")))
    if (auto y = defaults.integer(frameKeyOf(".y"))) saved = QPoint(int(*x), int(*y));
  std::vector<QRect> areas;
  for (const QScreen* s : QGuiApplication::screens()) areas.push_back(s->availableGeometry());
  if (const auto kept = keptPlace(saved, QSize(width, height), areas)) {
    window_->move(*kept);
  } else if (const auto around = panelSurroundings()) {
    window_->move(firstPanelPlace(PanelKind::timer, QSize(width, height), *around));
  }
}

void TimerPanel::refresh() {
  if (!window_) return;
  const TimerFace face = TimerFace::at(timer_.state(), document_.settings().timer, MeetingTimer::date());
  time_->setText(face.text);
  QFont font = time_->font();
  // The search starts from 44 on each pass, so the digits grow back when the text gets shorter.
  // The room is 260 less the two side margins of 12, which is 236.
  font.setPixelSize(digitsSizeFor(face.text, font, width - 24));
  time_->setFont(font);
  QColor ink = face.colour;
  ink.setAlphaF(face.opacity);
  QPalette palette = time_->palette();
  palette.setColor(QPalette::WindowText, ink);
  time_->setPalette(palette);
  pause_->setText(face.pauseTitle);
  // The pause title may just have changed length, so the width is fitted again.
  fitWidth(*window_);
  pause_->setToolTip(face.pauseHelp);
}

void TimerPanel::saveFrame() {
  // A move made while the window is hidden, as in place, is not stored as the user's choice.
  if (!window_ || !window_->isVisible()) return;
  UserDefaults::standard().setInteger(frameKeyOf(".x"), window_->x());
  UserDefaults::standard().setInteger(frameKeyOf(".y"), window_->y());
}

}  // namespace qv
