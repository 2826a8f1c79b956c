#pragma once
// What the real ffprobe and ffmpeg tools make of a movie a test recorded.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>

#include <vector>

namespace qv::test {

// Output of a tool run to its end; empty when it failed (`ok` says so).
inline QByteArray runForOutput(const QString& program, const QStringList& args, bool* ok = nullptr,
                               QByteArray* errors = nullptr) {
  QProcess p;
  p.start(program, args);
  const bool ran = p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  if (ok) *ok = ran;
  if (errors) *errors = p.readAllStandardError();
  return ran ? p.readAllStandardOutput() : QByteArray();
}

// ffprobe's streams and format.
inline nlohmann::json probe(const QString& path) {
  const QByteArray out = runForOutput(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"),
                                                                    QStringLiteral("-print_format"), QStringLiteral("json"),
                                                                    QStringLiteral("-show_streams"), QStringLiteral("-show_format"), path});
  if (out.isEmpty()) return {};
  return nlohmann::json::parse(out.toStdString(), nullptr, false);
}

// The presentation times (seconds) of one stream's packets, in file order,
// and whether each is a key frame.
struct Packet {
  double pts = 0;
  double duration = 0;
  bool key = false;
};
inline std::vector<Packet> packets(const QString& path, const QString& stream) {
  const QByteArray out = runForOutput(QStringLiteral("ffprobe"),
                                      {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), stream,
                                       QStringLiteral("-show_entries"), QStringLiteral("packet=pts_time,duration_time,flags"),
                                       QStringLiteral("-print_format"), QStringLiteral("json"), path});
  std::vector<Packet> list;
  const auto j = nlohmann::json::parse(out.toStdString(), nullptr, false);
  if (j.is_discarded() || !j.contains("packets")) return list;
  for (const auto& p : j["packets"]) {
    Packet k;
    k.pts = std::stod(p.value("pts_time", std::string("0")));
    k.duration = std::stod(p.value("duration_time", std::string("0")));
    k.key = p.value("flags", std::string()).find('K') != std::string::npos;
    list.push_back(k);
  }
  return list;
}

// Decodes the whole first video track with ffmpeg; the count of frames, or -1
// when the tool failed or reported any error on the way.
inline int decodedFrames(const QString& path) {
  bool ok = false;
  QByteArray errors;
  const QByteArray out = runForOutput(QStringLiteral("ffprobe"),
                                      {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
                                       QStringLiteral("-select_streams"), QStringLiteral("v:0"), QStringLiteral("-show_entries"),
                                       QStringLiteral("stream=nb_read_frames"), QStringLiteral("-of"), QStringLiteral("csv=p=0"), path},
                                      &ok, &errors);
  if (!ok || !errors.isEmpty()) return -1;
  return out.trimmed().toInt();
}

// Every picture of the first video track as packed RGB, row after row.
inline std::vector<QByteArray> decodedPictures(const QString& path, int width, int height) {
  bool ok = false;
  const QByteArray out = runForOutput(QStringLiteral("ffmpeg"),
                                      {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path,
                                       QStringLiteral("-map"), QStringLiteral("0:v:0"), QStringLiteral("-fps_mode"), QStringLiteral("passthrough"),
                                       QStringLiteral("-f"), QStringLiteral("rawvideo"),
                                       QStringLiteral("-pix_fmt"), QStringLiteral("rgb24"), QStringLiteral("-")},
                                      &ok);
  std::vector<QByteArray> pictures;
  const qsizetype size = qsizetype(width) * height * 3;
  for (qsizetype at = 0; ok && at + size <= out.size(); at += size) pictures.push_back(out.mid(at, size));
  return pictures;
}

struct Colour {
  int r = 0, g = 0, b = 0;
};
inline Colour pixel(const QByteArray& rgb, int width, int x, int y) {
  const qsizetype at = (qsizetype(y) * width + x) * 3;
  return {uint8_t(rgb[at]), uint8_t(rgb[at + 1]), uint8_t(rgb[at + 2])};
}
inline bool near(Colour a, Colour b, int tolerance = 16) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

}  // namespace qv::test
