#pragma once
// Whether the program may watch keys and clicks in other applications, and the
// request for that permission. This desktop's window system lets the studio watch
// them without a grant, so the desktop's answer is always yes; a test puts in an
// untrusted answer to see the form's request.
//
// Thread: main.

namespace qv {

class InputTrust {
 public:
  virtual ~InputTrust() = default;
  virtual bool isTrusted() const = 0;
  // Asks the system for the permission; the answer comes through isTrusted later.
  virtual void request() = 0;
};

class DesktopInputTrust : public InputTrust {
 public:
  bool isTrusted() const override { return true; }
  void request() override {}
};

}  // namespace qv
