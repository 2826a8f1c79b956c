#pragma once
// The open video project's footage: the takes and exported movies of its linked
// local project, newest first, and sending the picked one to the whole project
// or to one of its scenes with the upload's progress and its outcome. While a
// send runs its controls are disabled.
//
// Thread: main.

#include <QString>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QListWidget;
class QPushButton;

namespace qv {

class DrovikFactoryStore;
class ToneLabel;

class ReelyardFootagePanel : public QWidget {
 public:
  explicit ReelyardFootagePanel(DrovikFactoryStore& store, QWidget* parent = nullptr);
  // Reads the store's footage and the open project's scenes again.
  void refresh();

 private:
  void send();
  void refreshEnabled();

  DrovikFactoryStore& store_;
  QListWidget* list_ = nullptr;
  QComboBox* target_ = nullptr;
  QPushButton* send_ = nullptr;
  ToneLabel* status_ = nullptr;
  QStringList shownFootage_;
  QStringList shownTargets_;
  bool sending_ = false;
};

}  // namespace qv
