#pragma once
// The dock's stream card: a click goes live, cancels a connection or ends the stream
// (the engine decides, and opens the go-live sheet when the platform isn't set up);
// its right-click menu opens the stream settings and, while there is one, the
// stream's page for viewers.
//
// Thread: main.

#include "app/dock/DockCard.h"
#include "model/StreamPlatform.h"
#include "outputs/StreamState.h"

namespace qv {

class LiveStreamControl;
class StageDocument;
class StudioStatus;

class StreamCard : public DockCard {
 public:
  // What the card reads from the status, the stream control and the settings.
  struct Reading {
    StreamState::Kind state = StreamState::Kind::idle;
    StreamPlatform platform = StreamPlatform::youtube;
    bool platformReady = false;  // going live needs no setup first
    bool connectionLost = false;  // failed after being live

    static Reading of(const StudioStatus& status, const LiveStreamControl& stream, StreamPlatform platform);
  };

  static CardLook look(const Reading& reading);

  StreamCard(const StudioStatus& status, LiveStreamControl& stream, const StageDocument& document,
             QWidget* parent = nullptr);

  std::unique_ptr<QMenu> makeMenu() override;
  void refresh() override;

 protected:
  CardLook look() const override;
  void act() override;

 private:
  const StudioStatus& status_;
  LiveStreamControl& stream_;
  const StageDocument& document_;
};

}  // namespace qv
