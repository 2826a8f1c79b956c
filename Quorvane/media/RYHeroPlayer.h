#pragma once
// The project screen's one playback holder: it owns the movie player, made on
// the first play and kept while other movies are swapped into it, and says
// whether playback runs (waiting for a remote movie counts as running). Stop
// releases the player, its threads and the network, and reads as stopped at
// once.
//
// Thread: main. The player reports changes from its own thread; they reach
// `changed` through the main thread's event loop and are dropped once the
// holder is gone.

#include "media/MoviePlayer.h"

#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>

namespace qv {

class RYHeroPlayer : public QObject {
  Q_OBJECT
 public:
  // `remote`: how web addresses are opened (the CAs to trust, time limits).
  explicit RYHeroPlayer(std::shared_ptr<SoundOutput> sound, RemoteMediaOptions remote = {}, QObject* parent = nullptr);
  ~RYHeroPlayer() override;

  // The player while one exists; views show it and its bar.
  MoviePlayer* player() const { return player_.get(); }
  bool isPlaying() const { return isPlaying_; }

  // Plays `url` (a local file or http(s)) from `fromSeconds` (no seek for 0 or less), making the player
  // on first use and swapping the movie after.
  void play(const QUrl& url, double fromSeconds);
  // Pauses a running movie; otherwise plays, from the start once played out.
  void toggle();
  // Releases the player; isPlaying is false on return.
  void stop();

 signals:
  // The player appeared or went, or playback started or stopped.
  void changed();

 private:
  struct Alive {};
  void statusChanged();
  void publish(bool playing);

  const std::shared_ptr<SoundOutput> sound_;
  const RemoteMediaOptions remote_;
  std::unique_ptr<MoviePlayer> player_;
  bool isPlaying_ = false;
  // Handed weakly to the player's thread: gone with the holder.
  std::shared_ptr<Alive> alive_ = std::make_shared<Alive>();
};

}  // namespace qv
