#include "app/presenter/TimerPanel.h"

#include "engine/MeetingTimer.h"
#include "engine/StudioEngine.h"
#include "platform/Localization.h"
#include "platform/UserDefaults.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

namespace qv {

namespace {

// Keeps the panel's place whenever it is moved or closed.
class PanelWindow : public QWidget {
 public:
  explicit PanelWindow(std::function<void()> moved) : moved_(std::move(moved)) {}

 protected:
  void moveEvent(QMoveEvent* event) override {
    QWidget::moveEvent(event);
    moved_();
  }

 private:
  std::function<void()> moved_;
};

}  // namespace

TimerPanel::TimerPanel(StudioEngine& engine) : engine_(engine) {}

TimerPanel::~TimerPanel() { delete window_.data(); }

void TimerPanel::show() {
  if (!window_) build();
  refresh();
  tick_->start();
  window_->show();
  window_->raise();
}

void TimerPanel::hide() {
  if (!window_) return;
  tick_->stop();
  window_->hide();
}

QString TimerPanel::shownText() const { return time_ ? time_->text() : QString(); }

void TimerPanel::build() {
  auto* window = new PanelWindow([this] { saveFrame(); });
  window_ = window;
  window->setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
  window->setWindowTitle(localized(QStringLiteral("Timer")));
  window->setFixedSize(width, height);
  if (auto x = UserDefaults::standard().integer(QString::fromLatin1(frameKey) + QStringLiteral(".x"))) {
    auto y = UserDefaults::standard().integer(QString::fromLatin1(frameKey) + QStringLiteral(".y"));
    window->move(int(*x), int(y.value_or(0)));
  }

  time_ = new QLabel(window);
  time_->setAlignment(Qt::AlignCenter);
  QFont font = time_->font();
  font.setPointSizeF(26);
  font.setStyleHint(QFont::Monospace);
  font.setFamily(QStringLiteral("monospace"));
  time_->setFont(font);

  pause_ = new QPushButton(window);
  auto* less = new QPushButton(localized(QStringLiteral("−1 min")), window);
  auto* more = new QPushButton(localized(QStringLiteral("+1 min")), window);
  auto* stop = new QPushButton(localized(QStringLiteral("Stop")), window);
  QObject::connect(pause_, &QPushButton::clicked, window, [this] { engine_.timer().pauseOrResume(); });
  QObject::connect(less, &QPushButton::clicked, window, [this] { engine_.timer().removeMinute(); });
  QObject::connect(more, &QPushButton::clicked, window, [this] { engine_.timer().addMinute(); });
  QObject::connect(stop, &QPushButton::clicked, window, [this] { engine_.timer().stop(); });

  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {pause_, less, more, stop}) buttons->addWidget(b);
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(10, 8, 10, 8);
  layout->addWidget(time_, 1);
  layout->addLayout(buttons);

  // The time is computed from the current date, so it is read again while shown.
  tick_ = new QTimer(window);
  tick_->setInterval(250);
  QObject::connect(tick_, &QTimer::timeout, window, [this] { refresh(); });
  QObject::connect(&engine_, &StudioEngine::changed, window, [this] { refresh(); });
  QObject::connect(&engine_, &StudioEngine::settingsChanged, window, [this] { refresh(); });
}

void TimerPanel::refresh() {
  if (!window_) return;
  const CountdownTimer& t = engine_.timer().state();
  const auto seconds = t.displaySeconds(MeetingTimer::date());
  time_->setText(seconds ? timerText(*seconds, engine_.settings().timer.format, t.mode == TimerMode::countdown)
                         : QStringLiteral("--:--"));
  // Overtime in red, as the program draws it.
  time_->setStyleSheet(seconds && *seconds < 0 ? QStringLiteral("color: #ff453a;") : QString());
  pause_->setText(localized(t.isPaused() ? QStringLiteral("Resume") : QStringLiteral("Pause")));
}

void TimerPanel::saveFrame() {
  if (!window_ || !window_->isVisible()) return;
  UserDefaults::standard().setInteger(QString::fromLatin1(frameKey) + QStringLiteral(".x"), window_->x());
  UserDefaults::standard().setInteger(QString::fromLatin1(frameKey) + QStringLiteral(".y"), window_->y());
}

}  // namespace qv
