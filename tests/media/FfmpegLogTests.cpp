// FFmpeg's log goes through the application's log (Qt's warning channel,
// category "quorvane.ffmpeg"), warnings and errors only, with registered stream
// keys taken out; the encoders' banners and statistics never reach it.
#include "media/FfmpegLog.h"
#include "media/MovieWriter.h"

#include "MediaFixtures.h"

#include <QtGlobal>

#include <gtest/gtest.h>

extern "C" {
#include <libavutil/log.h>
}

#include <mutex>

using namespace qv;

namespace {

struct Logged {
  QtMsgType type;
  QString category;
  QString text;
};

std::mutex loggedMutex;
std::vector<Logged> logged;

void keep(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  std::lock_guard lock(loggedMutex);
  logged.push_back({type, QString::fromUtf8(context.category), text});
}

}  // namespace

TEST(FfmpegLog, WarningsReachTheApplicationsLogRedactedAndChatterDoesNot) {
  FfmpegLog::install();
  EXPECT_EQ(av_log_get_level(), AV_LOG_WARNING);
  logged.clear();
  const QtMessageHandler previous = qInstallMessageHandler(keep);
  {
    FfmpegLog::SecretGuard key(QStringLiteral("live_123_secret"));
    av_log(nullptr, AV_LOG_INFO, "x264 [info]: frame I:1 Avg QP:20.00\n");
    av_log(nullptr, AV_LOG_WARNING, "publishing to rtmp://host/app/live_123_secret failed\n");
    // A real movie: its encoder's banner and statistics are information only.
    qv::test::MediaFolder folder;
    MovieSettings settings;
    settings.video = VideoTrackSettings{VideoTrackSettings::Codec::h264, 160, 120, 30, 100000, 60};
    QString error;
    auto w = MovieWriter::create(folder.path(QStringLiteral("quiet.mov")), settings, &error);
    ASSERT_TRUE(w) << error.toStdString();
    for (int64_t f = 0; f < 10; ++f) w->appendVideo(PixelBuffer::make(160, 120), f * 33'333'333);
    EXPECT_TRUE(w->finish());
  }
  qInstallMessageHandler(previous);
  std::lock_guard lock(loggedMutex);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].type, QtWarningMsg);
  EXPECT_EQ(logged[0].category, QStringLiteral("quorvane.ffmpeg"));
  EXPECT_EQ(logged[0].text, QStringLiteral("publishing to rtmp://host/app/[redacted] failed"));
}
