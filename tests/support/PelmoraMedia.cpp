/*
 * Makes a set of small media files with Qt, ffmpeg and espeak-ng, and serves files through the
 * fake HTTP server. The files are made on first use and share one flag that tells whether the
 * whole chain worked. The server's handler looks each request path up in the map that serve()
 * fills and reads the file from disk at that moment.
 */
#include "support/PelmoraMedia.h"

#include "support/FakePelmora.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace qv::test {

namespace {

QByteArray contentsOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

PelmoraMedia makeMedia() {
  // Static so the folder outlives this call: the returned paths point into it.
  static QTemporaryDir dir;
  PelmoraMedia m;
  m.png = dir.filePath(QStringLiteral("picture.png"));
  m.mp4 = dir.filePath(QStringLiteral("clip.mp4"));
  m.turnedMp4 = dir.filePath(QStringLiteral("turned.mp4"));
  m.wav = dir.filePath(QStringLiteral("voice.wav"));
  m.mp3 = dir.filePath(QStringLiteral("music.mp3"));
  m.html = dir.filePath(QStringLiteral("page.html"));
  // A 2:1 picture: orange on the left, blue on the right.
  QImage picture(320, 160, QImage::Format_RGB32);
  picture.fill(QColor(0xF0, 0x80, 0x20));
  // The painter is a temporary, so it has finished with the picture before the picture is saved.
  QPainter(&picture).fillRect(160, 0, 160, 160, QColor(0x20, 0x60, 0xE0));
  const auto ffmpeg = [](QStringList args) {
    return runProgram(QStringList{"ffmpeg", "-hide_banner", "-loglevel", "error", "-y"} + args);
  };
  // A 16:9 clip, red over green so a turn shows; and the same tagged to be shown turned 90°.
  const QString source = QStringLiteral("color=c=0xE02020:s=320x180:r=10:d=1[a];color=c=0x20C040:s=320x180:r=10:d=1[b];"
                                        "[a]crop=320:90:0:0[t];[b]crop=320:90:0:0[u];[t][u]vstack");
  QFile html(m.html);
  // The steps run left to right and stop at the first failure. Their order matters: the turned
  // clip copies the streams of the MP4, and the MP3 is encoded from the WAV.
  m.ok = picture.save(m.png) &&
         ffmpeg({"-f", "lavfi", "-i", source, "-c:v", "libx264", "-pix_fmt", "yuv420p", "-t", "1", m.mp4}) &&
         ffmpeg({"-i", m.mp4, "-c", "copy", "-metadata:s:v:0", "rotate=90", m.turnedMp4}) &&
         runProgram({"espeak-ng", "-w", m.wav, "Here is the voice over."}) &&
         ffmpeg({"-i", m.wav, "-c:a", "libmp3lame", "-b:a", "64k", m.mp3}) && html.open(QIODevice::WriteOnly) &&
         html.write("<!DOCTYPE html><html><body>Not found, but nicely.</body></html>") > 0;
  return m;
}

}  // namespace

const PelmoraMedia& pelmoraMedia() {
  // A failed run is kept too: later calls get the same result and don't try the tools again.
  static const PelmoraMedia media = makeMedia();
  return media;
}

MediaServer::MediaServer() {
  handler = [this](const RecordedRequest& r) -> FakeReply {
    const auto it = files_.find(r.path());
    if (it == files_.end()) return {404, "no such file", {{"Content-Type", "text/plain"}}};
    // A registered file that can't be read still answers 200, with an empty body.
    FakeReply reply{200, contentsOf(it->second.first), {}};
    // Without a type of its own the shared server would claim JSON.
    reply.headers = {{"Content-Type", it->second.second.isEmpty() ? QByteArray("application/octet-stream")
                                                                  : it->second.second.toUtf8()}};
    return reply;
  };
}

void MediaServer::serve(const QString& path, const QString& file, const QString& mimeType) {
  // Serving a path again replaces its file and type from the next request on.
  files_[path] = {file, mimeType};
}

QByteArray generationAnswer(const QString& url, const QString& mimeType, std::optional<double> cost,
                            const QString& modality) {
  nlohmann::ordered_json asset = {{"id", "as-result"},
                                  {"modality", modality.toStdString()},
                                  {"url", url.toStdString()},
                                  {"mime_type", mimeType.toStdString()}};
  // Without a cost the key is left out, which keeps "unknown" apart from a cost of 0.
  if (cost) asset["cost_usd"] = *cost;
  return toolJson({{"asset", asset}});
}

}  // namespace qv::test
