#pragma once
// Controls bound to the stage document: each reads the document's settings when
// it paints and writes a change as one commit under the label its view names
// ("Change Scene" for the inspector, "Change Settings" for the settings pages),
// which the engine, observing the document, applies to the next frame, saves and
// stores into the scene on stage. A write that changes nothing commits nothing.
//
// Thread: main.

#include "app/controls/Binding.h"
#include "model/StageDocument.h"
#include "platform/Localization.h"

#include <functional>
#include <optional>
#include <utility>

namespace qv {

class DocumentBinding {
 public:
  // `label` is the edit's English name, shown in the interface's language.
  explicit DocumentBinding(StageDocument& document, const char* label = QV_TEXT("Change Scene"))
      : document_(&document), label_(label) {}

  StageDocument& document() const { return *document_; }
  const StudioSettings& settings() const { return document_->settings(); }

  // One commit of the settings with `change` applied.
  void edit(const std::function<void(StudioSettings&)>& change) const {
    document_->edit(localized(QString::fromLatin1(label_)), change);
  }

  // The whole settings record.
  Binding<StudioSettings> whole() const {
    return {[d = document_] { return d->settings(); },
            [self = *this](const StudioSettings& value) { self.edit([&](StudioSettings& s) { s = value; }); }};
  }

  template <typename Value>
  Binding<Value> setting(std::function<Value(const StudioSettings&)> read,
                         std::function<void(StudioSettings&, const Value&)> write) const {
    return {[d = document_, read = std::move(read)] { return read(d->settings()); },
            [self = *this, write = std::move(write)](const Value& value) {
              self.edit([&](StudioSettings& s) { write(s, value); });
            }};
  }

  // A plain field of the settings.
  template <typename Value>
  Binding<Value> field(Value StudioSettings::* member) const {
    return setting<Value>([member](const StudioSettings& s) { return s.*member; },
                          [member](StudioSettings& s, const Value& v) { s.*member = v; });
  }

  // An optional field shown through its fallback while unset; a write sets it.
  Binding<double> optional(std::optional<double> StudioSettings::* member,
                           std::function<double(const StudioSettings&)> shown) const {
    return setting<double>(std::move(shown), [member](StudioSettings& s, const double& v) { s.*member = v; });
  }

  // A field shown as the live value and written to every scene through `setAll`.
  template <typename Value, typename SetAll>
  Binding<Value> everyScene(Value StudioSettings::* member, SetAll setAll) const {
    return setting<Value>([member](const StudioSettings& s) { return s.*member; },
                          [setAll](StudioSettings& s, const Value& v) { (s.*setAll)(v); });
  }

 private:
  StageDocument* document_;
  const char* label_;
};

}  // namespace qv
