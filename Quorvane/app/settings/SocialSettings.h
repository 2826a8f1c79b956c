#pragma once
// Settings → Social: connecting Quorvane to Drovik with a pasted API key, how
// the connection stands and how many accounts it reaches, the workspace, the
// linked accounts, Refresh and Disconnect. A thin view over the shared Drovik
// service: every button is one service call and everything shown follows the
// service's `changed`; its own state is only the typed key and whether its
// Connect runs. Shown with a key and no accounts, it loads them.
//
// Thread: main.

#include "drovik/DrovikRecords.h"

#include <QString>
#include <QUrl>
#include <QWidget>

#include <vector>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace qv {

class DrovikService;
class DrovikWorkspacePicker;
class SettingsGroup;
class StatusDot;
class ToneLabel;

class SocialSettings : public QWidget {
 public:
  explicit SocialSettings(DrovikService& drovik, QWidget* parent = nullptr);

  // "Drovik API key (" + the service's key prefix + "…)", translated.
  static QString keyPlaceholder();
  // "Connected · N account(s)".
  static QString connectedText(size_t accounts);

  QLineEdit* keyField() const { return key_; }
  QPushButton* connectButton() const { return connect_; }
  QLabel* statusText() const { return status_; }
  StatusDot* statusDot() const { return dot_; }
  ToneLabel* errorLine() const { return error_; }
  SettingsGroup* accountsGroup() const { return accounts_; }
  DrovikWorkspacePicker* picker() const { return picker_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* makeConnectedRow();
  QWidget* makeKeyRow();
  void connectKey();
  void update();
  void updateConnectButton();
  void fillAccounts();

  DrovikService& drovik_;
  bool working_ = false;
  QWidget* connected_ = nullptr;
  StatusDot* dot_ = nullptr;
  QLabel* status_ = nullptr;
  QProgressBar* spinner_ = nullptr;
  DrovikWorkspacePicker* picker_ = nullptr;
  QWidget* keyRow_ = nullptr;
  QLineEdit* key_ = nullptr;
  QPushButton* connect_ = nullptr;
  QWidget* siteLink_ = nullptr;
  ToneLabel* error_ = nullptr;
  SettingsGroup* accounts_ = nullptr;
  QWidget* accountRows_ = nullptr;
  std::vector<DrovikAccount> shownAccounts_;
};

}  // namespace qv
