#pragma once
// Short Motion-JPEG clips for the file-backed camera, made with the ffmpeg
// command line in a temporary folder, and helpers to start a camera source and
// to wait for work on queues.

#include "capture/CameraSource.h"

#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <map>
#include <optional>

namespace qv::test {

// A clip of `frames` frames at `rate`; frame N is a flat grey of luma N*20 (so
// frames can be told apart), or a moving test pattern when `steps` is false.
// Empty when ffmpeg fails.
QString makeClip(const QTemporaryDir& dir, const QString& name, int width, int height, int frames, int rate,
                 bool steps = true);

// A clip of `frames` frames from an ffmpeg lavfi source graph; empty when ffmpeg fails.
QString makeLavfiClip(const QTemporaryDir& dir, const QString& name, const QString& graph, int frames);

// Starts `source` as the engine does: the cameras are discovered on another
// thread, the start itself runs on the calling (main) thread.
std::optional<AppError> startCamera(CameraSource& source, const std::optional<QString>& deviceID,
                                    const std::map<QString, CameraFormatChoice>& formatChoices);
// The camera such a start would pick.
std::optional<QString> resolvedCamera(const CameraSource& source, const std::optional<QString>& deviceID);

// Polls `done` (processing Qt events meanwhile) until it holds or `limit` passes.
bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10));

// The name the current thread runs under (a queue's label, cut to 15 bytes).
QString currentThreadName();
// The thread name a queue of this label runs under.
QString queueThreadName(const QString& label);

}  // namespace qv::test
