#include "StreamProbe.h"

#include "NginxPeer.h"

#include <nlohmann/json.hpp>

namespace qv::test {

namespace {
nlohmann::json probeJson(const QStringList& args) {
  const auto out = runTool(QStringLiteral("ffprobe"), QStringList{QStringLiteral("-v"), QStringLiteral("error"),
                                                                   QStringLiteral("-of"), QStringLiteral("json")} +
                                                          args);
  if (!out) return {};
  return nlohmann::json::parse(out->toStdString(), nullptr, false);
}
QString text(const nlohmann::json& j, const char* key) {
  return j.contains(key) && j[key].is_string() ? QString::fromStdString(j[key].get<std::string>()) : QString();
}
}  // namespace

std::vector<ProbedStream> probeStreams(const QString& file) {
  std::vector<ProbedStream> out;
  const auto j = probeJson({QStringLiteral("-show_streams"), file});
  if (!j.is_object() || !j.contains("streams")) return out;
  for (const auto& s : j["streams"]) {
    ProbedStream p;
    p.codecType = text(s, "codec_type");
    p.codecName = text(s, "codec_name");
    p.profile = text(s, "profile");
    p.width = s.value("width", 0);
    p.height = s.value("height", 0);
    p.sampleRate = text(s, "sample_rate").toInt();
    out.push_back(p);
  }
  return out;
}

namespace {
std::vector<ProbedPacket> probePackets(const QString& file, const QString& streams) {
  std::vector<ProbedPacket> out;
  const auto j = probeJson({QStringLiteral("-select_streams"), streams, QStringLiteral("-show_entries"),
                            QStringLiteral("packet=pts_time,size,flags"), file});
  if (!j.is_object() || !j.contains("packets")) return out;
  for (const auto& p : j["packets"]) {
    ProbedPacket packet;
    packet.time = text(p, "pts_time").toDouble();
    packet.size = text(p, "size").toLongLong();
    packet.key = text(p, "flags").startsWith(QLatin1Char('K'));
    out.push_back(packet);
  }
  return out;
}
}  // namespace

std::vector<ProbedPacket> probeVideoPackets(const QString& file) { return probePackets(file, QStringLiteral("v")); }
std::vector<ProbedPacket> probeAudioPackets(const QString& file) { return probePackets(file, QStringLiteral("a")); }

std::vector<std::pair<int, int>> probeFrameSizes(const QString& file) {
  std::vector<std::pair<int, int>> out;
  const auto j = probeJson({QStringLiteral("-select_streams"), QStringLiteral("v"), QStringLiteral("-show_entries"),
                            QStringLiteral("frame=width,height"), file});
  if (!j.is_object() || !j.contains("frames")) return out;
  for (const auto& f : j["frames"]) out.emplace_back(f.value("width", 0), f.value("height", 0));
  return out;
}

}  // namespace qv::test
