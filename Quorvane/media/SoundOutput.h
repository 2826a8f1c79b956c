#pragma once
// The default sound output as the players see it: each player's sound is one
// voice, pulled by the output for the host time it will be heard (TimedSound).
// The sound server's backend lives with the other sound-server code; players get
// it handed in, null meaning silence.
//
// Thread: play may block for the server's reply (a few seconds at most): call it
// on a player's own thread, never on the render queue or the main thread. A voice
// pulls on the output's thread until it is destroyed; once its destructor has
// returned, the sound is no longer touched.

#include "media/TimedSound.h"

#include <memory>

namespace qv {

class SoundOutput {
 public:
  class Voice {
   public:
    virtual ~Voice() = default;
  };

  virtual ~SoundOutput() = default;
  // Starts playing `sound`; null when the output can't be reached.
  virtual std::unique_ptr<Voice> play(std::shared_ptr<TimedSound> sound) = 0;
};

}  // namespace qv
