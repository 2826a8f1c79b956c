#pragma once
// A two-way link to a value the caller owns: controls read it on every paint and
// write it when the user acts, so they never keep a copy of the caller's state. A
// caller whose value changes elsewhere calls update() on the control to show it.
//
// Thread: main; `get` and `set` run on the main thread, from paint and input events.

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

}  // namespace qv
