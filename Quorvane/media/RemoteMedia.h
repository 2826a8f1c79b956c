#pragma once
// The one way FFmpeg opens a movie named by a web address (a project's render
// or a scene's clip on the publishing service). What the address may reach is
// narrowed to what a movie needs: the protocols "https,http,tcp,tls" only, so a
// playlist or a concat list can't reach files or other protocols; the mov/mp4
// and webm demuxers only; TLS peers verified against this computer's trusted
// CAs; probing bounded; every read and write given up after a time; and every
// blocking call given up as soon as the caller's cancellation flag is set.
//
// Local files go through openOutsideMedia (OutsideMedia.h) as before.
//
// Blocking network I/O: call it off the main thread. The cancellation flag may
// be set from any thread.

#include "media/OutsideMedia.h"

#include <QString>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>

namespace qv {

using CancelFlag = std::shared_ptr<std::atomic<bool>>;
inline CancelFlag makeCancelFlag() { return std::make_shared<std::atomic<bool>>(false); }

// The demuxers a remote movie may use.
extern const char* const remoteMovieFormats;
// The protocols a remote movie may use, nested ones included.
extern const char* const remoteMovieProtocols;

struct RemoteMediaOptions {
  // PEM file of the CAs to trust; empty: this computer's trusted CAs.
  QString caFile;
  std::chrono::milliseconds ioTimeout{15000};
  int64_t probeBytes = 5'000'000;
  std::chrono::milliseconds analyzeDuration{5000};
};

// An open remote movie. The flag outlives the demuxer, whose interrupt
// callback reads it until it is closed.
struct RemoteInput {
  CancelFlag cancel;
  MediaFormatContext format;  // declared last: closed first
  explicit operator bool() const { return bool(format); }
};

// True for an http or https address with a host: the only addresses
// openRemoteInput tries.
bool isRemoteMediaURL(const QUrl& url);

// The demuxer of `url` with its stream information read; an empty input when
// the address isn't http(s), the answer isn't an mp4/mov or webm movie, TLS
// fails to verify, time runs out or `cancel` is set. Then `error` receives
// FFmpeg's text (or ours) of what went wrong.
RemoteInput openRemoteInput(const QUrl& url, CancelFlag cancel, QString* error = nullptr,
                            const RemoteMediaOptions& options = {});

}  // namespace qv
