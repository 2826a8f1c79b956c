// Going live: the stream's destination, frame rate, bit rate and size for the
// chosen platform, stopping, readiness, and the focus shortcuts that follow the
// engine's busy state.

#include "engine/StudioEngine.h"

#include "engine/ShortcutRunner.h"
#include "model/StreamAddress.h"
#include "platform/InfoDictionary.h"
#include "platform/Keychain.h"
#include "platform/Localization.h"

namespace qv {

namespace {

const QString legacyStreamKeyAccount = QStringLiteral("streamKey");

// The fixed ingest endpoints: scheme, port and path are the platforms'; the
// hosts are values of this build (Info.json).
QString ingestURL(const char* hostKey, const char* scheme, const char* portAndPath) {
  const QString host = infoString(QString::fromLatin1(hostKey));
  if (host.isEmpty()) return {};
  return QString::fromLatin1(scheme) + QStringLiteral("://") + host + QString::fromLatin1(portAndPath);
}

// The platform's key in `streamServers`.
QString serverKey(StreamPlatform platform) {
  const auto raw = rawValue(platform);
  return QString::fromLatin1(raw.data(), qsizetype(raw.size()));
}

}  // namespace

void StudioEngine::toggleStreaming() {
  if (isStreamActive()) {
    stopStreaming();
    return;
  }
  if (isReady(settings_.streamPlatform)) goLive();
  else setShowStreamSetup(true);
}

void StudioEngine::goLive() {
  if (isStreamActive()) return;
  const StudioSettings s = settings_;
  const StreamPlan plan = streamPlan(s);
  if (streamWatchURL_) {
    streamWatchURL_.reset();
    emit changed();
  }
  if (usesYouTubeSignIn(plan.platform)) {
    prepareYouTubeBroadcast(s, plan);
    return;
  }
  const StreamTarget target = normalizedStreamTarget(streamServerURL(plan.platform), streamKey(plan.platform));
  startStreamOutput(target.server, target.key, plan);
}

void StudioEngine::prepareYouTubeBroadcast(const StudioSettings& s, const StreamPlan& plan) {
  publishStreamState(StreamState::connecting());
  // A preparation stored before is released, not cancelled: its answer still
  // checks its own flag.
  auto prep = std::make_shared<StreamPrep>();
  streamPrep_ = prep;
  std::weak_ptr<bool> alive = alive_;
  youTube().prepareBroadcast(
      s.streamTitle, s.youtubePrivacy,
      [this, alive, prep, plan](YouTubeResult<YouTubeLive::Destination> result) {
        if (alive.expired() || prep->cancelled) return;
        if (streamPrep_ == prep) streamPrep_.reset();
        if (!result.ok()) {
          publishStreamState(StreamState::failed(result.failure.message));
          setShowStreamSetup(true);
          return;
        }
        streamWatchURL_ = result.value->watchURL;
        emit changed();
        startStreamOutput(result.value->server, result.value->key, plan);
      });
}

void StudioEngine::startStreamOutput(const QString& server, const QString& key, const StreamPlan& plan) {
  StreamRequest request;
  request.server = server;
  request.streamKey = key;
  request.canvasSize = plan.canvas;
  request.fps = plan.fps;
  request.shortSide = plan.shortSide;
  request.bitrateKbps = plan.bitrateKbps;
  liveStream().start(request);
}

void StudioEngine::stopStreaming() {
  const bool outputIdle = !liveStream_ || liveStream_->state().kind == StreamState::Kind::idle;
  if (streamPrep_) {
    streamPrep_->cancelled = true;
    streamPrep_.reset();
    if (outputIdle) {
      publishStreamState(StreamState::idle());
      return;
    }
  }
  if (outputIdle) return;
  // Returns at once: the output waits for the network off the main thread and
  // reports idle from the event loop; streamStateChanged publishes it.
  liveStream_->stop();
}

void StudioEngine::publishStreamState(StreamState state) {
  if (streamState_ != state) {
    streamState_ = std::move(state);
    emit changed();
  }
  updateLiveState();
}

StreamOutput& StudioEngine::liveStream() {
  if (!liveStream_) {
    liveStream_ = streamOptions_ ? std::make_shared<StreamOutput>(*streamOptions_) : std::make_shared<StreamOutput>();
    // Called on the main thread from the event loop, while the output lives.
    liveStream_->setOnStateChange([this](StreamState state) { streamStateChanged(std::move(state)); });
    setStreamOutput(liveStream_);
  }
  return *liveStream_;
}

YouTubeLive& StudioEngine::youTube() {
  if (!youTube_)
    youTube_ = youTubeEnvironment_ ? std::make_unique<YouTubeLive>(*youTubeEnvironment_)
                                   : std::make_unique<YouTubeLive>();
  return *youTube_;
}

// ---- readiness and destinations ------------------------------------------------

bool StudioEngine::isReady(StreamPlatform platform) const {
  if (usesYouTubeSignIn(platform)) return true;
  if (streamServerURL(platform).isEmpty()) return false;
  return !streamKey(platform).isEmpty();
}

bool StudioEngine::usesYouTubeSignIn(StreamPlatform platform) const {
  return platform == StreamPlatform::youtube && !infoString(QStringLiteral("QVYouTubeClientID")).isEmpty() &&
         settings_.youtubeUseAccount &&
         !Keychain::cached(QString::fromLatin1(YouTubeLive::refreshTokenAccount)).isEmpty();
}

QString StudioEngine::streamServerURL(StreamPlatform platform) const {
  switch (platform) {
    case StreamPlatform::youtube: return ingestURL("QVYouTubeIngestHost", "rtmps", ":443/live2");
    case StreamPlatform::facebook: return ingestURL("QVFacebookIngestHost", "rtmps", ":443/rtmp/");
    case StreamPlatform::twitch: return ingestURL("QVTwitchIngestHost", "rtmp", "/app");
    default: break;
  }
  const auto stored = settings_.streamServers.find(serverKey(platform));
  if (stored != settings_.streamServers.end()) return stored->second;
  return platform == StreamPlatform::custom ? settings_.streamURL : QString();
}

QString StudioEngine::streamKey(StreamPlatform platform) const {
  const QString key = Keychain::cached(keychainAccount(platform));
  if (platform == StreamPlatform::custom && key.isEmpty()) return Keychain::cached(legacyStreamKeyAccount);
  return key;
}

void StudioEngine::setStreamServer(const QString& url, StreamPlatform platform) {
  // A whole address pasted with the key on its end would put the key into the
  // settings file in clear (and into every take's manifest); the key lives in
  // the keyring only.
  const QString saved = streamKey(platform);
  const StreamTarget split = splitPastedAddress(url, platform, saved);
  if (!split.key.isEmpty() && split.key != saved.trimmed() && !Keychain::save(split.key, keychainAccount(platform)))
    setErrorMessage(localized(QStringLiteral("The stream key couldn't be saved to your keyring. Paste it into Stream key.")));
  StudioSettings s = settings_;
  s.streamServers[serverKey(platform)] = split.server;
  setSettings(std::move(s));
}

bool StudioEngine::isStreamActive() const {
  return streamState_.kind == StreamState::Kind::connecting || streamState_.kind == StreamState::Kind::live;
}

bool StudioEngine::isBusy() const { return isRecording_ || virtualCameraOn_ || isStreamActive(); }

void StudioEngine::setShowStreamSetup(bool show) {
  if (showStreamSetup_ == show) return;
  showStreamSetup_ = show;
  emit changed();
}

void StudioEngine::preloadStreamKeys() {
  QStringList accounts{QString::fromLatin1(YouTubeLive::refreshTokenAccount), legacyStreamKeyAccount};
  for (const StreamPlatform platform : allCases<StreamPlatform>()) accounts << keychainAccount(platform);
  Keychain::preload(accounts);
}

// ---- focus shortcuts ---------------------------------------------------------------

void StudioEngine::updateLiveState() {
  const bool busy = isBusy();
  if (busy == wasLive_) return;
  wasLive_ = busy;
  runShortcut(busy ? settings_.focusOnShortcut : settings_.focusOffShortcut);
}

}  // namespace qv
