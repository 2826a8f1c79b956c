#pragma once
// The sheet in which the library plays one take: its title, date and length,
// the movie with its controls, and Edit, Play into call (Stop call playback
// while this take plays into the call) and Done. It plays as it opens; however
// it closes, the player stops and lets go of the movie. Play into call and
// Edit pause the sheet's player first, so the take is never heard twice.
//
// Thread: main; `onEdit` runs on the main thread.

#include "takes/TakeFolders.h"

#include <QDialog>

#include <functional>
#include <memory>

class QPushButton;

namespace qv {

class MoviePlayer;
class MoviePlayerView;
class SoundOutput;
class CallPlayback;
class StudioStatus;

class TakePlayerSheet : public QDialog {
 public:
  // `sound`: where the take's sound goes (null: silent).
  // `status`: where the call playback announces its changes.
  TakePlayerSheet(CallPlayback& playback, const StudioStatus& status, TakeSummary take, std::shared_ptr<SoundOutput> sound,
                  std::function<void()> onEdit, QWidget* parent = nullptr);
  ~TakePlayerSheet() override;

  const TakeSummary& take() const { return take_; }
  MoviePlayer& player() const { return *player_; }
  MoviePlayerView* playerView() const { return view_; }
  QPushButton* callButton() const { return call_; }
  QString moviePath() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  void followCall();

  CallPlayback& playback_;
  TakeSummary take_;
  std::function<void()> onEdit_;
  std::unique_ptr<MoviePlayer> player_;
  MoviePlayerView* view_;
  QPushButton* call_;
};

}  // namespace qv
