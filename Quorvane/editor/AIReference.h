#pragma once
// The starting point of a generated picture or clip: a picture file, nothing,
// or the composed frame of the edit at the playhead. A plain value; any thread.

#include <QString>

namespace qv {

struct AIReference {
  enum class Kind { file, none, frame };
  Kind kind = Kind::none;
  QString file;  // the picture's path, for `file` only

  static AIReference none() { return {}; }
  static AIReference frame() { return {Kind::frame, {}}; }
  static AIReference picture(const QString& path) { return {Kind::file, path}; }
  friend bool operator==(const AIReference&, const AIReference&) = default;
};

}  // namespace qv
