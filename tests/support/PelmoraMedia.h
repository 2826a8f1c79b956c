#pragma once
// Files a fake Pelmora hands out as results, made here with the real tools:
// a PNG (Qt's writer), an MP4 and one tagged with a 90° turn (the ffmpeg
// command line), a WAV spoken by espeak-ng, an MP3 made from it, and an HTML
// page; and a file server on 127.0.0.1 that serves them under chosen types.
// Main thread.

#include "support/FakeHttpServer.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <nlohmann/json.hpp>

namespace qv::test {

struct PelmoraMedia {
  QString png, mp4, turnedMp4, wav, mp3, html;
  bool ok = false;
};

// Made once per test program in a folder that lives as long as it.
const PelmoraMedia& pelmoraMedia();

// Serves files at paths under the types given.
class MediaServer : public FakeHttpServer {
 public:
  MediaServer();
  // `path` (starting with "/") answers `file`'s bytes as `mimeType` (none: no type sent).
  void serve(const QString& path, const QString& file, const QString& mimeType);

 private:
  std::map<QString, std::pair<QString, QString>> files_;
};

// A "generate" answer for an asset at `url`; a cost only when given.
QByteArray generationAnswer(const QString& url, const QString& mimeType, std::optional<double> cost = std::nullopt,
                            const QString& modality = QStringLiteral("image"));

}  // namespace qv::test
