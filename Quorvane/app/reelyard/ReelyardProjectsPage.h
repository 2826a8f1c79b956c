#pragma once
// The Library's video-project section in its least form: the chosen Drovik
// workspace's projects in a list; picking one opens it, and "Record for This
// Project" hands it to the studio (its local project opened or made and
// linked, its script in the teleprompter, the studio in front); "Send Script
// to Teleprompter" hands over the script alone; the linked local project's
// takes and exports can be sent to the project or one of its scenes. A differing teleprompter text
// is replaced only when the user says so. Without a stored key the page says
// where to add one. It owns the section's store while it lives.
//
// Thread: main.

#include "reelyard/DrovikFactoryStore.h"

#include <QPointer>
#include <QWidget>

class QListWidget;
class QMessageBox;
class QPushButton;

namespace qv {

class ReelyardFootagePanel;
class StudioEngine;
class ToneLabel;

class ReelyardProjectsPage : public QWidget {
 public:
  ReelyardProjectsPage(StudioEngine& engine, QWidget* parent = nullptr);
  ~ReelyardProjectsPage() override;

  DrovikFactoryStore& store() { return store_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void followService();
  void startWork();
  void stopWork();
  void refresh();
  void refreshList();
  void refreshButtons();
  void askAboutScript();
  void projectPicked(int row);

  StudioEngine& engine_;
  DrovikFactoryStore store_;
  std::optional<QString> workspace_;
  ToneLabel* notice_ = nullptr;
  ToneLabel* error_ = nullptr;
  QListWidget* list_ = nullptr;
  ToneLabel* about_ = nullptr;
  QPushButton* record_ = nullptr;
  QPushButton* script_ = nullptr;
  ReelyardFootagePanel* footage_ = nullptr;
  QPointer<QMessageBox> question_;
  bool filling_ = false;
  bool following_ = false;
};

}  // namespace qv
