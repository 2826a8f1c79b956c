#pragma once
// The title bar's project menu: the current project's name on a flat button
// whose menu creates, opens (one of the recent projects or any), saves, saves
// under another name, renames the project and shows its folder in the file
// manager. The dialogs are asked of the engine; the window shows them. The
// name follows the engine; the items are made afresh each time the menu opens.
//
// Thread: main; the name follows the engine's changes.

#include <QStringList>
#include <QToolButton>

class QMenu;

#include <functional>

namespace qv {

class ProjectControl;
class StudioStatus;
class TakeControl;

class ProjectMenu : public QToolButton {
 public:
  // What the menu shows and drives; each lives as long as the studio.
  struct Parts {
    ProjectControl& projects;
    const TakeControl& takes;
    const StudioStatus& status;
    // Recording, virtual camera on, or a stream connecting or live.
    std::function<bool()> isBusy;
  };

  explicit ProjectMenu(Parts parts, QWidget* parent = nullptr);

  static constexpr int recentCount = 12;
  // The projects "Open Recent" lists: the most recently saved first, the
  // current one (by its folder) left out, at most twelve.
  static QStringList recentProjects(const QStringList& projectNames, const QString& current);
  // The hover help.
  QString helpText() const;
  // Makes the menu's items for the engine's state now; also as the menu opens.
  void buildItems();
  // Creates the current project's folder when missing and shows it in the file manager.
  void revealProjectFolder();

 private:
  void refresh();

  Parts parts_;
  QMenu* recent_ = nullptr;  // "Open Recent", made with the items
};

}  // namespace qv
