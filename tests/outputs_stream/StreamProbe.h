#pragma once
// What ffprobe reads from a recorded FLV file.

#include <QString>

#include <optional>
#include <vector>

namespace qv::test {

struct ProbedStream {
  QString codecType, codecName, profile;
  int width = 0, height = 0;
  int sampleRate = 0;
};

struct ProbedPacket {
  double time = 0;
  int64_t size = 0;
  bool key = false;
};

std::vector<ProbedStream> probeStreams(const QString& file);
std::vector<ProbedPacket> probeVideoPackets(const QString& file);
std::vector<ProbedPacket> probeAudioPackets(const QString& file);
// Width and height of every decoded picture.
std::vector<std::pair<int, int>> probeFrameSizes(const QString& file);

}  // namespace qv::test
