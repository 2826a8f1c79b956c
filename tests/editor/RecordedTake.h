#pragma once
// A take recorded by the real recorder from synthetic input, once per test
// program, and copies of its folder that tests change with the ffmpeg tool.

#include "editor/TakeMedia.h"
#include "takes/TakeFolders.h"
#include "imaging/PixelBuffer.h"
#include "platform/Geometry.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace qv::test {

inline constexpr double recordedSeconds = 3;
inline constexpr double longRecordedSeconds = 11;

// The folder of the one recorded take (three seconds at 30 fps, screen,
// camera, microphone and system audio); recorded on first use. Screen and
// camera pictures carry their frame number (see frameNumberIn).
QString recordedTakeFolder();
// The same recorder and input for eleven seconds (frame numbers run on past 99
// as their last two digits), recorded on first use.
QString longRecordedTakeFolder();

// A picture whose left half is grey at the level of the number's ones and
// whose right half at the level of its tens: plain grey survives the encoder.
PixelBuffer numberedFrame(int width, int height, int number);
// The number of a numbered picture sampled at the two points (left half,
// right half); -1 when a level is not one of the ten.
int frameNumberIn(const PixelBuffer& picture, Point left, Point right);
int frameNumberIn(const PixelBuffer& picture);

// A fresh copy of the recorded take's folder inside `parent`, named `name`.
QString copyOfRecordedTake(const QTemporaryDir& parent, const QString& name);
// A fresh copy of the take folder `take` at `to` (made with its parents).
QString copyOfTake(const QString& take, const QString& to);

// The library's summary of the take in `folder`, named after the folder.
TakeSummary summaryOf(const QString& folder);

// The take in `folder` as the editor opens it: manifest and events read back.
TakeBundle bundleOf(const QString& folder);

// Runs ffmpeg with `arguments` (after "-v error -y"); true when it succeeded.
bool ffmpeg(const QStringList& arguments);

// Replaces `file` by what ffmpeg makes of it with `arguments` between the
// input and the output (the same container).
bool rewrite(const QString& file, const QStringList& arguments);

}  // namespace qv::test
