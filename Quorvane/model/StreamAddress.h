#pragma once
// A stream address as the user pasted it, split into the server to store and
// the stream key pasted onto its end, so the key can go to the keyring and
// never into the settings file. Plain functions; any thread.
//
// A key is the last path segment of an rtmp:// or rtmps:// address, with any
// query text after it ("…/rtmp/1789?s_bl=1&a=x" gives "1789?s_bl=1&a=x"), when
// - it is the key already saved for the platform, or
// - the platform's ingest form has a fixed application path and the segment
//   comes right after it (see ingestAppSegments), or
// - on custom RTMP, whose paths vary, it carries query text: a publish name with
//   parameters. A plain extra segment there may be part of the server's own
//   path (an application instance, a channel token) and stays.
// The first path segment is always the application and never a key.

#include "model/StreamPlatform.h"

namespace qv {

// The trimmed address without the key and the slashes before it, and the key
// ("" when there was none; then the server is the trimmed address unchanged).
StreamTarget splitPastedAddress(const QString& pasted, StreamPlatform platform, const QString& savedKey);

}  // namespace qv
