#pragma once
// What the editor's inspector forms share: bindings to the open edit document
// that show a fixed value without one and drop a write without one, and the
// hookup that shows document changes in place while the playhead's ticks
// touch nothing.
//
// Thread: main.

#include "app/controls/Binding.h"
#include "editor/EditorModel.h"

#include <QString>

#include <functional>
#include <optional>

class QPushButton;
class QWidget;

namespace qv {

// A value of the open document: `read` of it, else `fallback`; a write is one
// edit of the document, dropped without one.
template <typename Value>
Binding<Value> documentBinding(EditorModel& model, std::function<Value(const EditDocument&)> read,
                               std::function<void(EditDocument&, const Value&)> write, Value fallback) {
  return {[&model, read = std::move(read), fallback] { return model.doc() ? read(*model.doc()) : fallback; },
          [&model, write = std::move(write)](const Value& value) {
            if (model.doc()) model.edit([&](EditDocument& d) { write(d, value); });
          }};
}

// A plain field of the document's settings; a new settings record's value without a document.
template <typename Value>
Binding<Value> settingsBinding(EditorModel& model, Value StudioSettings::* field) {
  return documentBinding<Value>(
      model, [field](const EditDocument& d) { return d.settings.*field; },
      [field](EditDocument& d, const Value& v) { d.settings.*field = v; }, StudioSettings{}.*field);
}

// The document's whole settings (a new record without one), written as one edit.
Binding<StudioSettings> wholeSettingsBinding(EditorModel& model);

// Runs `refresh` (main thread) after each assignment of the document and
// whenever the busy text or the selection changes, while `form` lives; the
// model's other reports (the playhead's ticks among them) are ignored.
void followDocument(QWidget* form, EditorModel& model, std::function<void()> refresh);

// Takes `part` out of its form now and deletes it once the event that led
// here is over (a button of it may be the one whose click is running).
void retire(QWidget* part);

// Repaints every control under `form` from its binding.
void repaintControls(QWidget* form);

// A value × 100 cut toward zero, then "%": 0.29 → "28%" as 0.29 × 100 lies below 29.
QString truncatedPercentText(double share);

}  // namespace qv
