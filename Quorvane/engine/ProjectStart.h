#pragma once
// What a new project's stage starts from: a saved preset's scenes and look, a
// copy of the current stage, or the default settings with the built-in scenes.

#include "takes/Presets.h"

#include <optional>

namespace qv {

struct ProjectStart {
  enum class Kind { preset, current, blank };
  Kind kind = Kind::current;
  std::optional<SavedPreset> preset;  // set for Kind::preset only

  static ProjectStart fromPreset(SavedPreset saved) { return {Kind::preset, std::move(saved)}; }
  static ProjectStart current() { return {Kind::current, std::nullopt}; }
  static ProjectStart blank() { return {Kind::blank, std::nullopt}; }
  friend bool operator==(const ProjectStart&, const ProjectStart&) = default;
};

}  // namespace qv
