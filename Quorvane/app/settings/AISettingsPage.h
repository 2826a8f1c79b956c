#pragma once
// Settings → AI: whether the studio is connected to Pelmora, signing in through
// the browser or with a pasted token, and disconnecting; then a note on where the
// AI features live. A thin view over the shared Pelmora service: every action is
// one service call, and everything shown follows the service's `changed`. It
// sends nothing of its own when it appears.
//
// Thread: main.

#include <QString>
#include <QUrl>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QProgressBar;

namespace qv {

class AddressToCopy;

class PelmoraService;
class StatusDot;
class ToneLabel;

class AISettingsPage : public QWidget {
 public:
  explicit AISettingsPage(PelmoraService& pelmora, QWidget* parent = nullptr);

  // Pelmora's token settings: the service's address (keeping its path) with
  // "settings" appended and "tab=mcp".
  static QUrl tokenSettingsURL();
  // "Pelmora token (" + the service's token prefix + "…)", translated.
  static QString tokenPlaceholder();

 private:
  QWidget* makeConnectedRow();
  QWidget* makeWaitingRow();
  QWidget* makeSignInBlock();
  void showTokenField(bool shown);
  void connectToken();
  void refresh();
  void updateConnectButton();

  PelmoraService& pelmora_;
  QWidget* connected_ = nullptr;
  StatusDot* dot_ = nullptr;
  QLabel* status_ = nullptr;
  QWidget* waiting_ = nullptr;
  AddressToCopy* unopened_ = nullptr;
  QWidget* signIn_ = nullptr;
  QPushButton* tokenToggle_ = nullptr;
  QWidget* tokenBlock_ = nullptr;
  QLineEdit* token_ = nullptr;
  QPushButton* connect_ = nullptr;
  ToneLabel* error_ = nullptr;
};

}  // namespace qv
