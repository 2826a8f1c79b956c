#pragma once
// The choice of the Drovik workspace Quorvane acts in, over the shared Drovik
// service. Compact (a lone menu, shown only when there is a choice to see) or
// full (a "Workspace" row and, in red, the notice when a chosen workspace had
// to be dropped). It holds no state: the list, the choice and the notice are
// the service's, so every picker shows the same. When it comes on screen with
// a key and no workspaces it asks the service to load them.
//
// Thread: main.

#include "drovik/DrovikRecords.h"

#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class QComboBox;
class QLabel;

namespace qv {

class DrovikService;
class ToneLabel;

class DrovikWorkspacePicker : public QWidget {
 public:
  DrovikWorkspacePicker(DrovikService& drovik, bool compact, QWidget* parent = nullptr);

  // One menu entry: its text and the workspace it chooses (none: Drovik's default).
  struct Entry {
    QString title;
    std::optional<QString> id;
    friend bool operator==(const Entry&, const Entry&) = default;
  };
  // "Drovik default" (unless there is exactly one workspace), then each workspace by name.
  static std::vector<Entry> entries(const std::vector<DrovikWorkspace>& workspaces);
  // Whether the compact form shows its menu: more than one workspace, or one chosen.
  static bool compactShows(const std::vector<DrovikWorkspace>& workspaces, const std::optional<QString>& chosen);

  QComboBox* menu() const { return menu_; }
  ToneLabel* notice() const { return notice_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void update();
  void choose(int index);
  // Asks for the workspaces when a key is stored and none are loaded yet.
  void loadIfEmpty();

  DrovikService& drovik_;
  const bool compact_;
  QComboBox* menu_ = nullptr;
  ToneLabel* notice_ = nullptr;
  std::vector<Entry> shown_;
};

}  // namespace qv
