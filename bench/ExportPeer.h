#pragma once
// What the benchmarks that race our exporter against the ffmpeg command line
// share: the take as the editor opens it, the plain edit both sides can make
// (a plain backdrop, the screen without shadow, frame or rounding, the round
// camera unmirrored in its corner, no pointer, click or keystroke marks), the
// camera's mask, the peer's command for the same range and cut with our
// encoder's settings, and one timed export on each side, refused when their
// encoders wrote different options, their frame counts differ or their
// pictures do: under 23 dB PSNR (`psnr_db`). The two scalers' sub-pixel placing
// of the screen's one-pixel lines leaves about 25 dB; a frame off at the cut
// gives 19-21 and a stretched screen 16.

#include "PeerProcess.h"

#include "editor/EditExporter.h"
#include "editor/EditTimeline.h"
#include "takes/TakeEvent.h"
#include "takes/TakeManifest.h"
#include "takes/TakeMovies.h"
#include "takes/TimelineEvaluator.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUuid>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <optional>

namespace qv::bench {

inline TakeBundle bundleOf(const QString& folder) {
  TakeBundle take{folder, {}, {}};
  QFile manifest(QDir(folder).filePath(QStringLiteral("take.json")));
  if (manifest.open(QIODevice::ReadOnly))
    if (auto m = TakeManifest::decode(manifest.readAll())) take.manifest = *m;
  QFile events(QDir(folder).filePath(QStringLiteral("events.json")));
  if (events.open(QIODevice::ReadOnly))
    if (auto decoded = decodeTakeEvents(events.readAll())) take.events = std::move(*decoded);
  return take;
}

// Take seconds [from, to] exported, less `cut` (take seconds inside it) when given.
struct PeerEdit {
  double from = 0;
  double to = 0;
  std::optional<std::pair<double, double>> cut;
  uint32_t backdrop = 0x203040;
  int fps = 30;

  double kept() const { return to - from - (cut ? cut->second - cut->first : 0); }
};

// The edit both sides make: the range's outside and the cut cut away, one
// layout all along (the first scene's, with the camera), and the plain look.
inline EditDocument plainEdit(const TakeBundle& take, const PeerEdit& edit) {
  EditDocument doc = EditDocument::makeDefault(take.manifest, take.events);
  doc.cuts.clear();
  const auto cut = [&doc](double a, double b) { doc.cuts.push_back(CutRange{QUuid::createUuid(), a, b, CutReason::manual}); };
  if (edit.from > 0) cut(0, edit.from);
  if (edit.cut) cut(edit.cut->first, edit.cut->second);
  if (edit.to < doc.duration) cut(edit.to, doc.duration);
  doc.zooms.clear();
  doc.scenes.resize(1);
  doc.scenes.front().scene = StageScene::screenAndCamera;
  StudioSettings& s = doc.settings;
  s.backdropColorHex = edit.backdrop;
  s.backdropImagePath.reset();
  s.backdropGradient.reset();
  s.screenShadow = false;
  s.deviceFrame = false;
  s.screenCornerRadius = 0;
  s.mirrorCamera = false;
  s.cameraShape = CameraShape::circle;
  s.showCursor = false;
  s.clickStyle = ClickStyle::none;
  s.showKeystrokes = false;
  return doc;
}

inline QString even(double v) { return QString::number(2 * int(std::lround(v / 2))); }

// A round mask for the camera, made once.
inline bool makeCameraMask(const QString& ffmpeg, const QString& path) {
  return runProcess(ffmpeg, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
                             QStringLiteral("lavfi"), QStringLiteral("-i"),
                             QStringLiteral("color=c=black:s=512x512,format=gray,geq=lum='if(lt(hypot(X-255.5,Y-255.5),256),255,0)'"),
                             QStringLiteral("-frames:v"), QStringLiteral("1"), path}) >= 0;
}

// The peer's command: the range of both movies and the sound (each input
// seeking to its start), the cut selected out, the screen scaled into its
// place, the camera filled into its circle on the backdrop, encoded as ours is.
inline QStringList peerArguments(const TakeBundle& take, const EditDocument& doc, const PeerEdit& edit,
                                 const QString& mask, const QString& out) {
  const LayoutFrame frame = TimelineEvaluator(doc, take.manifest, {}).layoutFrame(edit.from + 1.0);
  const Size size = doc.settings.outputSize();
  const VideoTrackSettings v = ExportEncoding::video(size, edit.fps);
  const QString select =
      // A cut takes its start's frame, not its end's, as ours does.
      edit.cut ? QStringLiteral("select='lt(t,%1)+gte(t,%2)',setpts=N/%3/TB,")
                     .arg(edit.cut->first - edit.from).arg(edit.cut->second - edit.from).arg(edit.fps)
               : QString();
  const QString aselect =
      edit.cut ? QStringLiteral("aselect='lt(t,%1)+gte(t,%2)',asetpts=N/SR/TB")
                     .arg(edit.cut->first - edit.from).arg(edit.cut->second - edit.from)
               : QStringLiteral("anull");
  const QString d = even(frame.camera.width);
  const QString graph =
      QStringLiteral("color=c=0x%1:s=%2x%3:r=%4[bg];").arg(edit.backdrop, 6, 16, QLatin1Char('0')).arg(size.width).arg(size.height).arg(edit.fps) +
      // The screen keeps its shape, fitted and centred in its place, as ours is.
      QStringLiteral("[0:v]%1scale=%2:%3:force_original_aspect_ratio=decrease:force_divisible_by=2:flags=bilinear[s];")
          .arg(select, even(frame.screen.width), even(frame.screen.height)) +
      QStringLiteral("[1:v]%1scale=-2:%2:flags=bilinear,crop=%2:%2,format=yuva420p[c0];").arg(select, d) +
      QStringLiteral("[3:v]scale=%1:%1,format=gray[m];[c0][m]alphamerge[c];").arg(d) +
      QStringLiteral("[bg][s]overlay=x='%1+(%5-w)/2':y='%2+(%6-h)/2':shortest=1[t];"
                     "[t][c]overlay=%3:%4:shortest=1,format=yuv420p[v];")
          .arg(int(frame.screen.x)).arg(int(frame.screen.y)).arg(int(frame.camera.x)).arg(int(frame.camera.y))
          .arg(even(frame.screen.width), even(frame.screen.height)) +
      QStringLiteral("[2:a:0]%1[a]").arg(aselect);
  QStringList args{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y")};
  for (const QString& movie : {kScreenMovieFile, kCameraMovieFile, kProgramMovieFile}) {
    if (edit.from > 0) args += {QStringLiteral("-ss"), QString::number(edit.from)};
    if (edit.to < doc.duration) args += {QStringLiteral("-t"), QString::number(edit.to - edit.from)};
    args += {QStringLiteral("-i"), QDir(take.folder).filePath(movie)};
  }
  args += {QStringLiteral("-loop"), QStringLiteral("1"), QStringLiteral("-i"), mask};
  args += {QStringLiteral("-filter_complex"), graph, QStringLiteral("-map"), QStringLiteral("[v]"),
           QStringLiteral("-frames:v"), QString::number(int(std::lround(edit.kept() * edit.fps))),
           QStringLiteral("-map"), QStringLiteral("[a]"), QStringLiteral("-c:v"), QStringLiteral("libx264"),
           QStringLiteral("-preset"), v.preset, QStringLiteral("-g"), QString::number(v.keyFrameInterval),
           QStringLiteral("-bf"), QStringLiteral("0"), QStringLiteral("-profile:v"), QStringLiteral("high"),
           QStringLiteral("-color_primaries"), QStringLiteral("bt709"), QStringLiteral("-color_trc"),
           QStringLiteral("bt709"), QStringLiteral("-colorspace"), QStringLiteral("bt709"),
           QStringLiteral("-color_range"), QStringLiteral("tv"), QStringLiteral("-c:a"), QStringLiteral("aac"),
           QStringLiteral("-b:a"), QString::number(ExportEncoding::audioBitRate), QStringLiteral("-ar"),
           QStringLiteral("48000"), QStringLiteral("-ac"), QStringLiteral("2"), QStringLiteral("-movflags"),
           QStringLiteral("+faststart"), out};
  return args;
}

// The video frames a movie's index counts; -1 without ffprobe or an index.
inline int64_t videoFrames(const QString& movie) {
  const QString ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
  if (ffprobe.isEmpty()) return -1;
  QProcess probe;
  probe.start(ffprobe, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                        QStringLiteral("v:0"), QStringLiteral("-show_entries"), QStringLiteral("stream=nb_frames"),
                        QStringLiteral("-of"), QStringLiteral("csv=p=0"), movie});
  if (!probe.waitForFinished(60000) || probe.exitCode() != 0) return -1;
  bool ok = false;
  const int64_t frames = probe.readAllStandardOutput().trimmed().toLongLong(&ok);
  return ok ? frames : -1;
}

// The mean PSNR (dB) of `a`'s pictures against `b`'s, by ffmpeg's psnr
// filter; 0 when it couldn't be measured.
inline double picturePsnr(const QString& ffmpeg, const QString& a, const QString& b) {
  QProcess p;
  p.start(ffmpeg, {QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-i"), a,
                   QStringLiteral("-i"), b, QStringLiteral("-lavfi"), QStringLiteral("[0:v][1:v]psnr"),
                   QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")});
  if (!p.waitForFinished(1800000) || p.exitCode() != 0) return 0;
  const QString log = QString::fromUtf8(p.readAllStandardError());
  const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("average:([0-9.]+|inf)")).match(log);
  if (!m.hasMatch()) return 0;
  return m.captured(1) == QStringLiteral("inf") ? 99 : m.captured(1).toDouble();
}

inline constexpr double minimumPsnr = 23;

// One export of `doc` by each side, timed.
struct ExportRace {
  double ourWall = 0, ourCpu = 0, peerWall = 0, peerCpu = 0, psnr = 0;
  QString failure;  // why the race doesn't count; empty when it does
};

inline ExportRace raceExport(const QString& ffmpeg, const TakeBundle& take, const EditDocument& doc,
                             const QStringList& peerArgs, const QString& ours, const QString& peer) {
  ExportRace race;
  // Our exporter never writes over a file: the last race's movies go first.
  QFile::remove(ours);
  QFile::remove(peer);
  const std::atomic<bool> cancelled{false};
  const double before = processCpuSeconds();
  QElapsedTimer wall;
  wall.start();
  const auto error = exportEdit(take, doc, {doc.settings.aspect, 1080, false, false}, ours, [](double) {}, cancelled);
  race.ourWall = double(wall.nsecsElapsed()) / 1e9;
  race.ourCpu = processCpuSeconds() - before;
  if (error) {
    race.failure = QStringLiteral("the export failed: ") + error->description + u' ' + error->underlying.value_or(QString());
    return race;
  }
  wall.restart();
  race.peerCpu = runProcess(ffmpeg, peerArgs);
  race.peerWall = double(wall.nsecsElapsed()) / 1e9;
  if (race.peerCpu <= 0) {
    race.failure = QStringLiteral("ffmpeg failed");
    return race;
  }
  const QByteArray options = encoderOptions(ours);
  if (options.isEmpty() || options != encoderOptions(peer)) {
    std::fprintf(stderr, "ours: %s\ncli:  %s\n", options.constData(), encoderOptions(peer).constData());
    race.failure = QStringLiteral("our movie and the peer's were encoded with different options");
    return race;
  }
  // A frame either way is the two sides rounding the range's end.
  const int64_t ourFrames = videoFrames(ours), peerFrames = videoFrames(peer);
  if (ourFrames < 0 || peerFrames < 0 || std::abs(ourFrames - peerFrames) > 1) {
    race.failure = QStringLiteral("our movie has %1 frames, the peer's %2").arg(ourFrames).arg(peerFrames);
    return race;
  }
  race.psnr = picturePsnr(ffmpeg, ours, peer);
  if (race.psnr < minimumPsnr)
    race.failure = QStringLiteral("our movie and the peer's show different pictures: PSNR %1 dB").arg(race.psnr, 0, 'f', 1);
  return race;
}

}  // namespace qv::bench
