#pragma once
// The selected block of the editor: which list it is in and its id. Only a
// reference: after undo or a deletion it may name a block that no longer
// exists, and then it matches nothing. Plain value; any thread.

#include <QUuid>

namespace qv {

struct EditorSelection {
  enum class Kind { scene, zoom, cut, caption };
  Kind kind = Kind::scene;
  QUuid id;

  friend bool operator==(const EditorSelection&, const EditorSelection&) = default;
};

}  // namespace qv
