#pragma once
// How long a local movie runs, as its container declares it, for a sheet that
// shows it before sending the file. Opened through the outside-path helpers.
//
// Thread: any but the main thread and the render queue (it reads the file).

#include <QString>

#include <optional>

namespace qv {

// Seconds; none when the file can't be read as a movie or declares no finite length.
std::optional<double> movieLength(const QString& path);

}  // namespace qv
