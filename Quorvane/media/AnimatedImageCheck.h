#pragma once
// Whether a picture file is animated, remembered per path, size and modification
// time: a view that asks on every repaint (a slider drag repaints many times a
// second) opens the file only when it is new or has changed.
//
// Thread: the thread that owns it (not shared).

#include <QDateTime>
#include <QString>

#include <functional>
#include <map>

namespace qv {

class AnimatedImageCheck {
 public:
  using Probe = std::function<bool(const QString& path)>;

  // `probe` reads the file; by default isAnimatedImage.
  explicit AnimatedImageCheck(Probe probe = {});

  bool isAnimated(const QString& path);

 private:
  struct Seen {
    qint64 size = -1;
    QDateTime modified;
    bool animated = false;
  };
  Probe probe_;
  std::map<QString, Seen> seen_;
};

}  // namespace qv
