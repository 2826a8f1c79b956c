#pragma once
// Going live: each platform's destination and key, readiness, the setup sheet's
// request, a YouTube broadcast prepared through the signed-in account, and
// starting and stopping the stream output. The engine owns one for its whole
// run; the stream's state is published with the engine's other fields
// (StudioEngine::streamState), which the wiring reads and writes.
//
// Threads: main thread only. A YouTube answer arrives on the main thread and is
// dropped once the control is gone or the preparation no longer counts; the
// output's reports go to the wiring's `outputReported` on the main thread. Typed
// keys reach the keyring on a thread of the control's own; `changed` for each
// landed write comes on the main thread.

#include "model/StreamPlatform.h"
#include "model/StudioSettings.h"
#include "outputs/StreamOutput.h"
#include "outputs/StreamState.h"
#include "outputs/YouTubeLive.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace qv {

struct StreamPlan;
class StreamKeyWriter;

class LiveStreamControl : public QObject {
  Q_OBJECT
 public:
  // What the control works on: the engine's, alive as long as the control.
  struct Wiring {
    // The settings in force, and how a change of them is committed.
    const StudioSettings* settings = nullptr;
    std::function<void(StudioSettings)> commit;
    // The published stream state, and how a state the control decides itself
    // (around a YouTube preparation) is published at once.
    const StreamState* state = nullptr;
    std::function<void(StreamState)> publish;
    // The output's reports (main thread, from the event loop).
    std::function<void(StreamState)> outputReported;
    // Hands the output to the render loop, once, before its first start.
    std::function<void(std::shared_ptr<ProgramOutput>)> attachOutput;
    // A sentence for the user about a failure.
    std::function<void(QString)> reportError;
  };

  explicit LiveStreamControl(Wiring wiring, QObject* parent = nullptr);
  ~LiveStreamControl() override;

  LiveStreamControl(const LiveStreamControl&) = delete;
  LiveStreamControl& operator=(const LiveStreamControl&) = delete;

  // Stops a stream that is connecting or live (or being prepared); otherwise goes
  // live when the chosen platform is ready, else asks for the setup sheet.
  void toggle();
  // Starts streaming to `settings.streamPlatform` from idle or failed: through a
  // YouTube broadcast of the signed-in account, or to the platform's stored server
  // and key. The output's reports arrive through the wiring's `outputReported`.
  void goLive();
  // Cancels a pending YouTube preparation (idle at once) or stops the output.
  void stop();
  // Connecting or live (a YouTube preparation counts as connecting).
  bool isActive() const;

  // Whether going live on the platform can start without the setup sheet.
  bool isReady(StreamPlatform platform) const;
  // Whether going live creates a broadcast through the signed-in YouTube account.
  bool usesYouTubeSignIn(StreamPlatform platform) const;
  // The ingest address; "" when none is known.
  QString serverURL(StreamPlatform platform) const;
  // The key ("" when none): the newest one asked for that is still on its way to
  // the keyring, else the stored one from the Keychain's cache in memory, so views
  // may ask on every repaint. Custom RTMP falls back to the older single key.
  QString key(StreamPlatform platform) const;
  // Stores `key` (an empty one deletes it) as the platform's key in the background,
  // so typing never waits on the keyring; the newest edit is the one that stays.
  // `changed` is emitted once each write landed.
  void setKey(const QString& key, StreamPlatform platform);
  // Returns once every key asked for has reached the keyring or failed.
  void flushKeys();
  // Stores the address, trimmed, under the platform. A key pasted onto its end
  // (see splitPastedAddress) goes to the keyring as the platform's key instead,
  // so it never lands in the settings file; that write is waited for (at most
  // Keychain::timeout()) and `reportError` says when the keyring refused it.
  void setServer(const QString& address, StreamPlatform platform);
  // Reads the stream keys into the Keychain's cache in the background.
  static void preloadKeys();

  // The setup sheet clears the request when it closes.
  bool showsSetup() const { return showSetup_; }
  void setShowSetup(bool show);
  // The YouTube account the stream goes live through; the setup sheet signs in and out here.
  YouTubeLive& youTube();
  // The watch page of the YouTube broadcast; cleared at each go-live.
  const std::optional<QUrl>& watchURL() const { return watchURL_; }

  // Test hooks, before the first go-live: the output's waits and certificate
  // authorities, and the YouTube client's hosts.
  void setOutputOptions(StreamOutput::Options options) { outputOptions_ = std::move(options); }
  void setYouTubeEnvironment(YouTubeLive::Environment environment) { youTubeEnvironment_ = std::move(environment); }

 signals:
  // The setup request or the watch page changed.
  void changed();

 private:
  // The YouTube preparation in flight; `cancelled` once it no longer counts.
  struct Prep {
    bool cancelled = false;
  };
  void prepareYouTubeBroadcast(const StudioSettings& s, const StreamPlan& plan);
  void startOutput(const QString& server, const QString& key, const StreamPlan& plan);
  StreamOutput& output();
  StreamKeyWriter& keyWriter();

  Wiring w_;
  std::shared_ptr<StreamOutput> output_;
  std::optional<StreamOutput::Options> outputOptions_;
  std::unique_ptr<YouTubeLive> youTube_;
  std::unique_ptr<StreamKeyWriter> keyWriter_;  // its thread starts with the first key typed
  std::optional<YouTubeLive::Environment> youTubeEnvironment_;
  std::shared_ptr<Prep> prep_;
  std::optional<QUrl> watchURL_;
  bool showSetup_ = false;
  // Gone first when the control goes, so a late answer finds it expired.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace qv
