#pragma once
// Which project dialog the main window shows. The views set and clear it; the
// raw values name the dialogs wherever they are stored or passed as text.

#include "platform/Enum.h"

namespace qv {

enum class ProjectDialog {
  new_,    // create a project
  open,    // open another project
  saveAs,  // save the current stage as a new project
  rename,  // give the current project a new name
};

template <> struct EnumTraits<ProjectDialog> {
  static constexpr std::array cases{
      EnumCase{ProjectDialog::new_, "new"}, EnumCase{ProjectDialog::open, "open"},
      EnumCase{ProjectDialog::saveAs, "saveAs"}, EnumCase{ProjectDialog::rename, "rename"}};
};

}  // namespace qv
