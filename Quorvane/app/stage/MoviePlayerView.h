#pragma once
// A movie with its controls under it: the picture fitted in its place, a
// play/pause button, a bar to seek along and the time (and inline, a volume
// slider, the picture as small as its place). It shows what a `MoviePlayer`
// plays, polled at the screen's pace.
//
// Thread: main.

#include "app/controls/DynamicColor.h"

#include <QWidget>

#include <optional>
#include <utility>

class QLabel;
class QSlider;
class QTimer;
class QToolButton;

namespace qv {

class MoviePlayer;

class MoviePlayerView : public QWidget {
 public:
  // The player outlives the view.
  explicit MoviePlayerView(MoviePlayer& player, QWidget* parent = nullptr, bool inlineBar = false);

  QToolButton* playButton() const { return play_; }
  QSlider* seekBar() const { return bar_; }
  QLabel* timeLabel() const { return time_; }
  // Inline only; null otherwise.
  QSlider* volumeSlider() const { return volume_; }
  // The picture's place.
  QWidget* picture() const { return picture_; }

 private:
  void tick();
  void showPlayButton(bool playing, Appearance appearance);

  MoviePlayer& player_;
  QWidget* picture_;
  std::optional<std::pair<bool, Appearance>> playButtonShows_;
  QToolButton* play_;
  QSlider* bar_;
  QLabel* time_;
  QSlider* volume_ = nullptr;
  QTimer* timer_;
};

}  // namespace qv
