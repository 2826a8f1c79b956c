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
  using Case = EnumCase<ProjectDialog>;
  static constexpr std::array cases{Case{ProjectDialog::new_, "new"}, Case{ProjectDialog::open, "open"},
                                    Case{ProjectDialog::saveAs, "saveAs"}, Case{ProjectDialog::rename, "rename"}};
};

}  // namespace qv
