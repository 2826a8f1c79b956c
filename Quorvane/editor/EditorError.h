#pragma once
// A failure of the editor's rendering: either the application's own (domain
// "Quorvane", a small code and the sentence the views show) or the media
// library's, passed on unchanged (domain "FFmpeg", FFmpeg's error number and
// its own text). Plain value; any thread.

#include <QString>

#include <optional>

namespace qv {

struct EditorError {
  static constexpr const char* appDomain = "Quorvane";
  static constexpr const char* mediaDomain = "FFmpeg";

  QString domain;
  int code = 0;
  QString description;
  std::optional<QString> underlying;  // the description of the failure this one wraps

  static EditorError app(int code, QString sentence, std::optional<QString> underlying = std::nullopt) {
    return {QString::fromLatin1(appDomain), code, std::move(sentence), std::move(underlying)};
  }
  static EditorError media(int code, QString text) {
    return {QString::fromLatin1(mediaDomain), code, std::move(text), std::nullopt};
  }

  friend bool operator==(const EditorError&, const EditorError&) = default;
};

}  // namespace qv
