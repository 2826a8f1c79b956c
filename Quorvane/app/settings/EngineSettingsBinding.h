#pragma once
// Bindings of the settings pages' controls to the engine's settings: reading the
// published value, and writing a copy with the change back to the engine in one
// store, which applies it, saves the settings and schedules the autosave.
//
// Thread: main.

#include "app/controls/Binding.h"
#include "engine/StudioEngine.h"

#include <functional>

namespace qv {

// One store of the engine's settings with `change` applied.
inline void storeSettings(StudioEngine& engine, const std::function<void(StudioSettings&)>& change) {
  StudioSettings settings = engine.settings();
  change(settings);
  engine.setSettings(std::move(settings));
}

template <typename Value>
Binding<Value> engineField(StudioEngine& engine, Value StudioSettings::* field) {
  return {[&engine, field] { return engine.settings().*field; },
          [&engine, field](const Value& value) { storeSettings(engine, [&](StudioSettings& s) { s.*field = value; }); }};
}

// A field the page sets for every scene through `setAll`; it reads the live value.
template <typename Value, typename SetAll>
Binding<Value> everyScene(StudioEngine& engine, Value StudioSettings::* field, SetAll setAll) {
  return {[&engine, field] { return engine.settings().*field; },
          [&engine, setAll](const Value& value) { storeSettings(engine, [&](StudioSettings& s) { (s.*setAll)(value); }); }};
}

}  // namespace qv
