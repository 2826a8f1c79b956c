#include "engine/LiveStreamControl.h"

#include "engine/StreamKeyWriter.h"
#include "engine/StreamPlan.h"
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

LiveStreamControl::LiveStreamControl(Wiring wiring, QObject* parent) : QObject(parent), w_(std::move(wiring)) {}

LiveStreamControl::~LiveStreamControl() = default;

void LiveStreamControl::toggle() {
  if (isActive()) {
    stop();
    return;
  }
  if (isReady(w_.settings->streamPlatform)) goLive();
  else setShowSetup(true);
}

void LiveStreamControl::goLive() {
  if (isActive()) return;
  const StudioSettings s = *w_.settings;
  const StreamPlan plan = streamPlan(s);
  // The key is read from the keyring's answers: the last edit must be there.
  flushKeys();
  if (watchURL_) {
    watchURL_.reset();
    emit changed();
  }
  if (usesYouTubeSignIn(plan.platform)) {
    prepareYouTubeBroadcast(s, plan);
    return;
  }
  const StreamTarget target = normalizedStreamTarget(serverURL(plan.platform), key(plan.platform));
  startOutput(target.server, target.key, plan);
}

void LiveStreamControl::prepareYouTubeBroadcast(const StudioSettings& s, const StreamPlan& plan) {
  w_.publish(StreamState::connecting());
  // A preparation stored before is released, not cancelled: its answer still
  // checks its own flag.
  auto prep = std::make_shared<Prep>();
  prep_ = prep;
  std::weak_ptr<bool> alive = alive_;
  youTube().prepareBroadcast(
      s.streamTitle, s.youtubePrivacy, [this, alive, prep, plan](ServiceOutcome<YouTubeLive::Destination> result) {
        if (alive.expired() || prep->cancelled) return;
        if (prep_ == prep) prep_.reset();
        if (const auto* e = std::get_if<ServiceError>(&result)) {
          w_.publish(StreamState::failed(e->message));
          setShowSetup(true);
          return;
        }
        const YouTubeLive::Destination& destination = std::get<YouTubeLive::Destination>(result);
        watchURL_ = destination.watchURL;
        emit changed();
        startOutput(destination.server, destination.key, plan);
      });
}

void LiveStreamControl::startOutput(const QString& server, const QString& key, const StreamPlan& plan) {
  StreamRequest request;
  request.server = server;
  request.streamKey = key;
  request.canvasSize = plan.canvas;
  request.fps = plan.fps;
  request.shortSide = plan.shortSide;
  request.bitrateKbps = plan.bitrateKbps;
  output().start(request);
}

void LiveStreamControl::stop() {
  const bool outputIdle = !output_ || output_->state().kind == StreamState::Kind::idle;
  if (prep_) {
    prep_->cancelled = true;
    prep_.reset();
    if (outputIdle) {
      w_.publish(StreamState::idle());
      return;
    }
  }
  if (outputIdle) return;
  // Returns at once: the output waits for the network off the main thread and
  // reports idle from the event loop.
  output_->stop();
}

bool LiveStreamControl::isActive() const {
  return w_.state->kind == StreamState::Kind::connecting || w_.state->kind == StreamState::Kind::live;
}

StreamOutput& LiveStreamControl::output() {
  if (!output_) {
    output_ = outputOptions_ ? std::make_shared<StreamOutput>(*outputOptions_) : std::make_shared<StreamOutput>();
    // Called on the main thread from the event loop, while the output lives;
    // the engine that holds it outlives the control.
    std::weak_ptr<bool> alive = alive_;
    output_->setOnStateChange([this, alive](StreamState state) {
      if (!alive.expired()) w_.outputReported(std::move(state));
    });
    w_.attachOutput(output_);
  }
  return *output_;
}

YouTubeLive& LiveStreamControl::youTube() {
  if (!youTube_)
    youTube_ = youTubeEnvironment_ ? std::make_unique<YouTubeLive>(*youTubeEnvironment_) : std::make_unique<YouTubeLive>();
  return *youTube_;
}

// ---- readiness and destinations ------------------------------------------------

bool LiveStreamControl::isReady(StreamPlatform platform) const {
  if (usesYouTubeSignIn(platform)) return true;
  if (serverURL(platform).isEmpty()) return false;
  return !key(platform).isEmpty();
}

bool LiveStreamControl::usesYouTubeSignIn(StreamPlatform platform) const {
  return platform == StreamPlatform::youtube && !infoString(QStringLiteral("QVYouTubeClientID")).isEmpty() &&
         w_.settings->youtubeUseAccount &&
         YouTubeLive::isSignedIn();
}

QString LiveStreamControl::serverURL(StreamPlatform platform) const {
  switch (platform) {
    case StreamPlatform::youtube: return ingestURL("QVYouTubeIngestHost", "rtmps", ":443/live2");
    case StreamPlatform::facebook: return ingestURL("QVFacebookIngestHost", "rtmps", ":443/rtmp/");
    case StreamPlatform::twitch: return ingestURL("QVTwitchIngestHost", "rtmp", "/app");
    default: break;
  }
  const auto stored = w_.settings->streamServers.find(serverKey(platform));
  if (stored != w_.settings->streamServers.end()) return stored->second;
  return platform == StreamPlatform::custom ? w_.settings->streamURL : QString();
}

QString LiveStreamControl::key(StreamPlatform platform) const {
  const std::optional<QString> pending = keyWriter_ ? keyWriter_->pending(keychainAccount(platform)) : std::nullopt;
  const QString key = pending ? *pending : Keychain::cached(keychainAccount(platform));
  if (platform == StreamPlatform::custom && key.isEmpty()) return Keychain::cached(legacyStreamKeyAccount);
  return key;
}

void LiveStreamControl::setKey(const QString& key, StreamPlatform platform) {
  keyWriter().save(key, keychainAccount(platform));
}

void LiveStreamControl::flushKeys() {
  if (keyWriter_) keyWriter_->flush();
}

StreamKeyWriter& LiveStreamControl::keyWriter() {
  if (!keyWriter_) {
    keyWriter_ = std::make_unique<StreamKeyWriter>();
    // Views elsewhere (tiles, the dock) read the key once it landed.
    connect(keyWriter_.get(), &StreamKeyWriter::landed, this, &LiveStreamControl::changed);
  }
  return *keyWriter_;
}

void LiveStreamControl::setServer(const QString& address, StreamPlatform platform) {
  // A key pasted onto the address is written here at once; an older typed key
  // still on its way to the keyring must not land after it.
  flushKeys();
  // A whole address pasted with the key on its end would put the key into the
  // settings file in clear (and into every take's manifest); the key lives in
  // the keyring only.
  const QString saved = key(platform);
  const StreamTarget split = splitPastedAddress(address, platform, saved);
  if (!split.key.isEmpty() && split.key != saved.trimmed() && !Keychain::save(split.key, keychainAccount(platform)))
    w_.reportError(localized(QStringLiteral("The stream key couldn't be saved to your keyring. Paste it into Stream key.")));
  StudioSettings s = *w_.settings;
  s.streamServers[serverKey(platform)] = split.server;
  w_.commit(std::move(s));
}

void LiveStreamControl::preloadKeys() {
  QStringList accounts{QString::fromLatin1(YouTubeLive::refreshTokenAccount), legacyStreamKeyAccount};
  for (const StreamPlatform platform : allCases<StreamPlatform>()) accounts << keychainAccount(platform);
  Keychain::preload(accounts);
}

void LiveStreamControl::setShowSetup(bool show) {
  if (showSetup_ == show) return;
  showSetup_ = show;
  emit changed();
}

}  // namespace qv
