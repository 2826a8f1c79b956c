#pragma once
// Bindings of the inspector's controls to the stage document: reading the live
// value, and writing each change as one commit, which the engine applies to the
// next frame and stores into the scene on stage.
//
// Thread: main.

#include "app/controls/Binding.h"
#include "model/StageDocument.h"
#include "platform/Localization.h"

#include <functional>

namespace qv {

inline void editSettings(StageDocument& document, const std::function<void(StudioSettings&)>& change) {
  document.edit(localized(QStringLiteral("Change Scene")), change);
}

// The whole settings record, each write one commit.
inline Binding<StudioSettings> documentSettings(StageDocument& document) {
  return {[&document] { return document.settings(); },
          [&document](const StudioSettings& value) { editSettings(document, [&](StudioSettings& s) { s = value; }); }};
}

template <typename Value>
Binding<Value> settingBinding(StageDocument& document, std::function<Value(const StudioSettings&)> read,
                              std::function<void(StudioSettings&, const Value&)> write) {
  return {[&document, read] { return read(document.settings()); },
          [&document, write](const Value& value) {
            editSettings(document, [&](StudioSettings& s) { write(s, value); });
          }};
}

// A plain field of the settings.
template <typename Value>
Binding<Value> fieldBinding(StageDocument& document, Value StudioSettings::* field) {
  return settingBinding<Value>(
      document, [field](const StudioSettings& s) { return s.*field; },
      [field](StudioSettings& s, const Value& v) { s.*field = v; });
}

// An optional field shown through its fallback while unset; a write sets it.
inline Binding<double> optionalBinding(StageDocument& document, std::optional<double> StudioSettings::* field,
                                       std::function<double(const StudioSettings&)> shown) {
  return settingBinding<double>(document, std::move(shown),
                                [field](StudioSettings& s, const double& v) { s.*field = v; });
}

}  // namespace qv
