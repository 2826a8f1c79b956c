#pragma once
// Media files made for a test by the real tools (ImageMagick's convert, the
// ffmpeg command line) in a temporary folder of the test's own.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <optional>
#include <vector>

namespace qv::test {

// Runs `program` (found on PATH) with `arguments`; true when it ran and exited
// with 0 within two minutes. Its output goes to the files named (discarded when
// a name is empty). Started with fork and exec rather than QProcess, whose
// vfork-style start breaks ThreadSanitizer's view of the test process once other
// threads exist.
inline bool runTool(const QString& program, const QStringList& arguments, const QString& outPath = {},
                    const QString& errPath = {}) {
  std::vector<QByteArray> words{QFile::encodeName(program)};
  for (const auto& a : arguments) words.push_back(QFile::encodeName(a));
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    const QByteArray out = outPath.isEmpty() ? QByteArray("/dev/null") : QFile::encodeName(outPath);
    const QByteArray err = errPath.isEmpty() ? QByteArray("/dev/null") : QFile::encodeName(errPath);
    const int in = open("/dev/null", O_RDONLY);
    const int o = open(out.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int e = open(err.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in >= 0) dup2(in, STDIN_FILENO);
    if (o >= 0) dup2(o, STDOUT_FILENO);
    if (e >= 0) dup2(e, STDERR_FILENO);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  for (int waited = 0;; ++waited) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (done < 0 && errno != EINTR) return false;
    if (waited == 120000 / 5) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return false;
    }
    usleep(5000);
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// What a tool wrote, when it succeeded.
struct ToolOutput {
  QByteArray out;
  QByteArray err;
};

inline std::optional<ToolOutput> toolOutput(const QString& program, const QStringList& arguments) {
  QTemporaryDir dir;
  const QString out = dir.filePath(QStringLiteral("out")), err = dir.filePath(QStringLiteral("err"));
  if (!dir.isValid() || !runTool(program, arguments, out, err)) return std::nullopt;
  QFile o(out), e(err);
  if (!o.open(QIODevice::ReadOnly) || !e.open(QIODevice::ReadOnly)) return std::nullopt;
  return ToolOutput{o.readAll(), e.readAll()};
}

inline bool runFfmpeg(QStringList arguments) {
  arguments.prepend(QStringLiteral("-y"));
  arguments.prepend(QStringLiteral("error"));
  arguments.prepend(QStringLiteral("-v"));
  return runTool(QStringLiteral("ffmpeg"), arguments);
}

inline bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

class MediaFolder {
 public:
  QString path(const QString& name) const { return dir_.filePath(name); }

  // An animation of solid 16 x 16 frames, one per (delay in 1/100 s, colour
  // name), in the format the name's extension asks for (GIF, WebP).
  QString animation(const QString& name, const std::vector<std::pair<int, QString>>& frames) const {
    QStringList args{QStringLiteral("-size"), QStringLiteral("16x16")};
    for (const auto& [delay, colour] : frames)
      args << QStringLiteral("-delay") << QString::number(delay) << QStringLiteral("xc:") + colour;
    args << QStringLiteral("-loop") << QStringLiteral("0") << path(name);
    return runTool(QStringLiteral("convert"), args) ? path(name) : QString();
  }

  // A solid picture of width x height in any format convert writes.
  QString picture(const QString& name, int width, int height, const QString& colour = QStringLiteral("red"),
                  const QStringList& extra = {}) const {
    QStringList args{QStringLiteral("-size"), QString::number(width) + u'x' + QString::number(height),
                     QStringLiteral("xc:") + colour};
    args << extra << path(name);
    return runTool(QStringLiteral("convert"), args) ? path(name) : QString();
  }

  // An animated PNG of `frames` frames at `rate` frames a second.
  QString apng(const QString& name, int frames, int rate) const {
    const QString source = QStringLiteral("testsrc=size=32x24:rate=%1").arg(rate);
    return runFfmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), source,
                      QStringLiteral("-frames:v"), QString::number(frames), QStringLiteral("-plays"),
                      QStringLiteral("0"), QStringLiteral("-f"), QStringLiteral("apng"), path(name)})
               ? path(name)
               : QString();
  }

  // A clip of `frames` solid frames at 10 frames a second whose red level is
  // 25 x the frame's index (green and blue 128), losslessly coded.
  QString indexedClip(const QString& name, int frames) const {
    const QString source =
        QStringLiteral("color=c=black:s=64x48:r=10,format=gbrp,geq=r='N*25':g='128':b='128'");
    return runFfmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), source,
                      QStringLiteral("-frames:v"), QString::number(frames), QStringLiteral("-c:v"),
                      QStringLiteral("libx264"), QStringLiteral("-qp"), QStringLiteral("0"),
                      QStringLiteral("-pix_fmt"), QStringLiteral("yuv444p"), path(name)})
               ? path(name)
               : QString();
  }

  // A clip of `seconds` seconds at 30 frames a second, dark but white for the
  // first 0.1 s of every second, whose sound is a 1 kHz beep (peak 0.8) over
  // the same tenths and silence otherwise: where the picture flashes, it beeps.
  QString flashAndBeepClip(const QString& name, int seconds) const {
    const QString picture = QStringLiteral("color=c=black:s=64x48:r=30:d=%1,format=yuv420p,"
                                           "geq=lum='if(lt(mod(T\\,1)\\,0.1)\\,235\\,16)':cb=128:cr=128")
                                .arg(seconds);
    const QString sound =
        QStringLiteral("aevalsrc='if(lt(mod(t\\,1)\\,0.1)\\,0.8*sin(2*PI*1000*t)\\,0)':s=48000:d=%1").arg(seconds);
    return runFfmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), picture,
                      QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), sound,
                      QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-c:a"),
                      QStringLiteral("aac"), QStringLiteral("-b:a"), QStringLiteral("192k"),
                      QStringLiteral("-shortest"), path(name)})
               ? path(name)
               : QString();
  }

  // A 1-second test-pattern clip of width x height at 10 frames a second; with
  // `rotate`, the track carries that clockwise display turn.
  QString clip(const QString& name, int width, int height, int rotate = 0) const {
    const QString plain = rotate ? path(QStringLiteral("plain-") + name) : path(name);
    const QString source = QStringLiteral("testsrc=size=%1x%2:rate=10:duration=1").arg(width).arg(height);
    if (!runFfmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), source,
                    QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-pix_fmt"),
                    QStringLiteral("yuv420p"), plain}))
      return {};
    if (!rotate) return plain;
    return runFfmpeg({QStringLiteral("-i"), plain, QStringLiteral("-c"), QStringLiteral("copy"),
                      QStringLiteral("-metadata:s:v:0"), QStringLiteral("rotate=%1").arg(rotate), path(name)})
               ? path(name)
               : QString();
  }

 private:
  QTemporaryDir dir_;
};

// A JPEG's bytes with an EXIF orientation (1...8) put in after its start marker.
inline QByteArray withExifOrientation(QByteArray jpeg, int orientation) {
  static const char segment[] = "\xFF\xE1\x00\x22" "Exif\x00\x00" "MM\x00\x2A\x00\x00\x00\x08"
                                "\x00\x01" "\x01\x12\x00\x03\x00\x00\x00\x01\x00" "?" "\x00\x00"
                                "\x00\x00\x00\x00";
  QByteArray app1(segment, sizeof segment - 1);
  app1[app1.indexOf('?')] = char(orientation);
  jpeg.insert(2, app1);
  return jpeg;
}

// The red level of a solid clip frame back to its index (see indexedClip).
inline int redIndex(int red) { return (red + 12) / 25; }

// A fragmented movie as the recorder writes one (four fragments a second), of
// 64 x 48 frames at 10 a second whose red level is `red` plus `step` x the
// frame's index, with a sound track beside them.
inline bool writeFragmentedMovie(const QString& path, int seconds, int red, int step = 8) {
  const QString picture =
      QStringLiteral("color=c=black:s=64x48:r=10,format=gbrp,geq=r='%1+N*%2':g='128':b='128'").arg(red).arg(step);
  return runFfmpeg({"-f", "lavfi", "-i", picture, "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000", "-t",
                    QString::number(seconds), "-c:v", "libx264", "-qp", "0", "-pix_fmt", "yuv444p", "-g", "5", "-c:a",
                    "aac", "-movflags", "+frag_keyframe+empty_moov+delay_moov+default_base_moof", "-frag_duration",
                    "250000", path});
}

}  // namespace qv::test
