/*
 * Puts a movie picture, a play/pause button, a seek bar and a time label around a MoviePlayer it
 * only refers to, and keeps them current by polling. A 33 ms timer runs tick, which reads the
 * player and pushes its state into the controls and the picture. User input goes the other way,
 * straight to the player, and shows up again through tick.
 */
#include "app/stage/MoviePlayerView.h"

#include "app/controls/AppearanceFollow.h"
#include "app/controls/Palette.h"
#include "app/controls/SymbolIcon.h"
#include "imaging/Imaging.h"
#include "media/MoviePlayer.h"
#include "platform/Localization.h"
#include "platform/Paths.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace qv {

namespace {

// Slider positions are whole numbers, so the bar counts thousandths of the movie: in a 60 s movie
// one step is 0.06 s.
constexpr int barSteps = 1000;

// The newest picture, fitted in its place on black.
class MoviePicture : public QWidget {
 public:
  MoviePicture(MoviePlayer& player, QWidget* parent, QSize least) : QWidget(parent), player_(player) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(least);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // Without a frame the black fill above is the whole picture.
    auto frame = player_.latest();
    if (!frame) return;
    const QImage image = imageView(*frame);
    // A 1920x1080 frame in a 720x500 widget becomes 720x405, with 47 px of black above it.
    const QSize fitted = image.size().scaled(size(), Qt::KeepAspectRatio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted), image);
  }

 private:
  MoviePlayer& player_;
};

}  // namespace

MoviePlayerView::MoviePlayerView(MoviePlayer& player, QWidget* parent, bool inlineBar)
    : QWidget(parent),
      player_(player),
      picture_(new MoviePicture(player, this, inlineBar ? QSize(160, 90) : QSize(720, 405))),
      play_(new QToolButton(this)),
      bar_(new QSlider(Qt::Horizontal, this)),
      time_(new QLabel(this)),
      timer_(new QTimer(this)) {
  setObjectName(QStringLiteral("moviePlayer"));
  play_->setObjectName(QStringLiteral("playPause"));
  play_->setAutoRaise(true);
  bar_->setObjectName(QStringLiteral("seekBar"));
  bar_->setRange(0, barSteps);
  bar_->setAccessibleName(localized(QStringLiteral("Position")));
  time_->setObjectName(QStringLiteral("playerTime"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(picture_, 1);
  auto* controls = new QHBoxLayout;
  controls->setContentsMargins(10, 6, 10, 6);
  controls->addWidget(play_);
  controls->addWidget(bar_, 1);
  controls->addWidget(time_);
  if (inlineBar) {
    volume_ = new QSlider(Qt::Horizontal, this);
    volume_->setObjectName(QStringLiteral("volume"));
    volume_->setRange(0, 100);
    // The slider counts whole percent and the player takes fractions, so 0.5 shows as 50. The
    // value is set before the connect below, so building the view doesn't write the volume back.
    volume_->setValue(int(player_.volume() * 100));
    volume_->setFixedWidth(80);
    volume_->setAccessibleName(localized(QStringLiteral("Volume")));
    volume_->setToolTip(localized(QStringLiteral("Volume")));
    controls->addWidget(volume_);
    connect(volume_, &QSlider::valueChanged, this, [this](int value) { player_.setVolume(value / 100.0); });
  }
  column->addLayout(controls);
  connect(play_, &QToolButton::clicked, this, [this] {
    if (player_.isPlaying()) player_.pause();
    else player_.play();
    // Shows the new state at once instead of at the next timeout.
    tick();
  });
  // sliderMoved comes from the user's drag, not from setValue, so tick moving the bar can't cause
  // a seek. Value 250 in an 80 s movie seeks to 20 s.
  connect(bar_, &QSlider::sliderMoved, this, [this](int value) {
    player_.seek(player_.duration() * value / barSteps);
  });
  connect(timer_, &QTimer::timeout, this, &MoviePlayerView::tick);
  timer_->start(33);
  followAppearance(*play_, [this](Appearance appearance) { showPlayButton(player_.isPlaying(), appearance); });
  tick();
}

// The optional starts empty and equals no pair, so the first call draws the icon.
void MoviePlayerView::showPlayButton(bool playing, Appearance appearance) {
  // Drawn again only when it changes: the clock ticks 30 times a second.
  if (playButtonShows_ == std::pair{playing, appearance}) return;
  playButtonShows_ = std::pair{playing, appearance};
  play_->setIcon(QIcon(symbolPixmap(playing ? QStringLiteral("pause.fill") : QStringLiteral("play.fill"), 16,
                                    Palette::textPrimary.resolve(appearance), play_->devicePixelRatioF())));
  play_->setAccessibleName(localized(playing ? QStringLiteral("Pause") : QStringLiteral("Play")));
}

void MoviePlayerView::tick() {
  const bool playing = player_.isPlaying();
  showPlayButton(playing, appearanceAround(*play_));
  const double duration = player_.duration(), position = player_.position();
  // A bar held by the user is left alone, or it would jump back from under the pointer. The
  // duration test avoids a division by zero; 15 s of 60 s gives step 250.
  if (!bar_->isSliderDown() && duration > 0) bar_->setValue(int(position / duration * barSteps));
  time_->setText(clockText(position) + QStringLiteral(" / ") + clockText(duration));
  picture_->update();
}

}  // namespace qv
