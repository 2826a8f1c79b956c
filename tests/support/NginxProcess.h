#pragma once
// Starting a private nginx for the tests that need a real web or RTMP server.

#include <QProcess>
#include <QString>

#include <memory>

namespace qv::test {

// Starts nginx with `conf` written to "nginx.conf" in `dir`, which is its prefix
// and holds its "error.log"; null with `error` set when it could not start.
std::unique_ptr<QProcess> startNginx(const QString& dir, const QString& conf, QString& error);

}  // namespace qv::test
