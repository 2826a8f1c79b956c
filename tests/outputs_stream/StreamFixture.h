#pragma once
// A StreamOutput with its reported states recorded, and an nginx to publish to.

#include "NginxPeer.h"
#include "StreamFeeder.h"
#include "outputs/StreamOutput.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <vector>

namespace qv::test {

class StreamFixture : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(nginx.start()) << nginx.error().toStdString(); }

  std::unique_ptr<StreamOutput> makeOutput(StreamOutput::Options options = {}) {
    auto output = std::make_unique<StreamOutput>(std::move(options));
    output->setOnStateChange([this](StreamState state) { states.push_back(state); });
    return output;
  }
  QString rtmpServer(const QString& app = QStringLiteral("live")) const {
    return QStringLiteral("rtmp://127.0.0.1:%1/%2").arg(nginx.rtmpPort()).arg(app);
  }
  QString rtmpsServer() const { return QStringLiteral("rtmps://127.0.0.1:%1/live").arg(nginx.rtmpsPort()); }

  // Runs the event loop until the last reported state is of `kind`.
  bool waitFor(StreamState::Kind kind, int timeoutMs) {
    return QTest::qWaitFor([&] { return !states.empty() && states.back().kind == kind; }, timeoutMs);
  }

  NginxPeer nginx;
  std::vector<StreamState> states;
};

}  // namespace qv::test
