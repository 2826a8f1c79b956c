#pragma once
// Shots of the real window taken while this process's events run, so the fake
// service in the test process answers the application meanwhile.

#include "StudioApp.h"
#include "support/TestSupport.h"

#include <QImage>

#include <chrono>
#include <functional>
#include <string>

namespace qv::test {

// The first shot (as RGB32) within `patience` that `check` passes; null when
// none, with the last shot's complaint in `last`.
inline QImage awaitServedShot(StudioApp& app, const std::function<std::string(const QImage&)>& check,
                              std::string& last, std::chrono::milliseconds patience = std::chrono::seconds(30)) {
  QImage shot;
  pollUntil([&] {
    shot = app.shot();
    if (shot.isNull()) {
      last = "no window";
      return false;
    }
    shot = shot.convertToFormat(QImage::Format_RGB32);
    last = check(shot);
    return last.empty();
  }, patience);
  return last.empty() ? shot : QImage();
}

}  // namespace qv::test
