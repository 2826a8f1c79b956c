#pragma once
// A movie with its controls under it: the picture fitted in its place, a
// play/pause button, a bar to seek along and the time. It shows what a
// `MoviePlayer` plays, polled at the screen's pace.
//
// Thread: main.

#include <QWidget>

class QLabel;
class QSlider;
class QTimer;
class QToolButton;

namespace qv {

class MoviePlayer;

class MoviePlayerView : public QWidget {
 public:
  // The player outlives the view.
  explicit MoviePlayerView(MoviePlayer& player, QWidget* parent = nullptr);

  QToolButton* playButton() const { return play_; }
  QSlider* seekBar() const { return bar_; }
  QLabel* timeLabel() const { return time_; }
  // The picture's place.
  QWidget* picture() const { return picture_; }

 private:
  void tick();

  MoviePlayer& player_;
  QWidget* picture_;
  QToolButton* play_;
  QSlider* bar_;
  QLabel* time_;
  QTimer* timer_;
};

}  // namespace qv
