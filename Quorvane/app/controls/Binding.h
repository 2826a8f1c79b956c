#pragma once
// A two-way link to a value the caller owns: controls read it on every paint and
// write it when the user acts, so they never keep a copy of the caller's state. A
// caller whose value changes elsewhere calls update() on the control to show it.
//
// Thread: main; `get` and `set` run on the main thread, from paint and input events.

#include "platform/Localization.h"

#include <QString>
#include <functional>
#include <utility>

namespace qv {

template <typename Value>
struct Binding {
  std::function<Value()> get;
  std::function<void(const Value&)> set;

  // A binding to a variable that outlives the control.
  static Binding to(Value& variable) {
    return {[&variable] { return variable; }, [&variable](const Value& v) { variable = v; }};
  }
};

// One field of a bound record: a write stores the record with that field changed.
template <typename Record, typename Value>
Binding<Value> fieldOf(const Binding<Record>& record, Value Record::* field) {
  return {[record, field] { return record.get().*field; },
          [record, field](const Value& value) {
            Record changed = record.get();
            changed.*field = value;
            record.set(changed);
          }};
}

// A stored text shown as a name: a built-in one (stored in English) shows in the
// interface's language, a user's own as written; what the user types is stored.
inline Binding<QString> showingName(Binding<QString> stored) {
  return {[get = stored.get] { return localizedName(get()); }, std::move(stored.set)};
}

}  // namespace qv
