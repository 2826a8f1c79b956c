#pragma once
// The live stream's state as the engine and the views see it.

#include <QString>

namespace qv {

struct StreamState {
  enum class Kind { idle, connecting, live, failed };
  Kind kind = Kind::idle;
  QString message;              // the sentence for the user, when failed
  bool connectionLost = false;  // failed after being live, rather than while connecting

  static StreamState idle() { return {}; }
  static StreamState connecting() { return {Kind::connecting, {}}; }
  static StreamState live() { return {Kind::live, {}}; }
  static StreamState failed(QString message) { return {Kind::failed, std::move(message)}; }
  static StreamState lost(QString message) { return {Kind::failed, std::move(message), true}; }
  bool isLive() const { return kind == Kind::live; }
  friend bool operator==(const StreamState&, const StreamState&) = default;
};

}  // namespace qv
