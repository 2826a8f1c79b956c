#pragma once
// What a take's three movies are made of: codec, size, rate, bit rate and key-
// frame spacing of each picture track, and the program's sound tracks. Plain
// functions; any thread.

#include "media/MovieWriter.h"
#include "model/StudioSettings.h"
#include "takes/TakeFiles.h"

#include <QString>

#include <vector>

namespace qv {

// The camera movie's rate, whatever the program's.
inline constexpr int kCameraMovieFps = 30;

// The program's frame in pixels: the settings' output size made sane for an
// encoder (even sides within limits).
Size takeProgramSize(const StudioSettings& settings);

// The size of a screen or camera movie whose first frame is width × height: odd
// sides brought up to even, within the largest picture we allocate.
Size takeSourceMovieSize(int width, int height);

// Picture track of a movie of width × height. HEVC for the screen and camera
// movies, and for the program at a quality of 2160 or more, when the machine
// encodes HEVC in hardware (`hardwareHevc`; by default probed once), with
// H.264 in software as the alternative should the hardware refuse the movie.
// Without such hardware those movies are H.264 too: x265 in software can't keep
// three movies in real time on an ordinary machine. Everything else is H.264
// High through libx264. Average bit rate fps × width × height × 0.09 (HEVC) or
// 0.13 (H.264), a key frame every 2 × fps frames, no reordering. Every movie encodes
// with low delay, so what is written trails the take by a fragment at most.
VideoTrackSettings takeVideoTrack(TakeMovie movie, int width, int height, const StudioSettings& settings);
VideoTrackSettings takeVideoTrack(TakeMovie movie, int width, int height, const StudioSettings& settings,
                                  bool hardwareHevc);

// The program's sound: AAC at 48 kHz, the microphone (mono, 128 kbit/s) first,
// then the system audio (stereo, 192 kbit/s) when the settings capture it.
std::vector<AudioTrackSettings> takeAudioTracks(const StudioSettings& settings);

}  // namespace qv
