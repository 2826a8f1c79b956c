#pragma once
// The bar at the top of the main window that tells, once per launch, why the
// run started on the default settings: the settings file was no file, or it
// couldn't be read (and where the old one now is). The user closes it with OK.
//
// Thread: main.

#include "platform/UserDefaults.h"

#include <QWidget>

class QPushButton;

namespace qv {

class ToneLabel;

class SettingsNotice : public QWidget {
  Q_OBJECT
 public:
  SettingsNotice(const UserDefaults::OpenProblem& problem, QWidget* parent = nullptr);

  // The sentence for `problem`, translated.
  static QString sentenceFor(const UserDefaults::OpenProblem& problem);

  QString text() const;
  QPushButton* closeButton() const { return close_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ToneLabel* text_;
  QPushButton* close_;
};

}  // namespace qv
