#pragma once
// How far each track of a movie goes, read packet by packet without decoding,
// so a movie cut off by a dying process (its last fragment torn) is measured by
// what is wholly on disk. Blocking file I/O; any thread but the render queue
// and the main thread (a long movie takes a moment).

#include <QString>

#include <optional>
#include <vector>

namespace qv {

// The end, in seconds from the movie's start, of every track that has at least
// one whole packet, in track order; nothing when the file can't be opened as a
// movie.
std::optional<std::vector<double>> movieTrackEnds(const QString& path);

}  // namespace qv
