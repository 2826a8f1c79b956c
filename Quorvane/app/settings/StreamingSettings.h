#pragma once
// The Streaming page: where the program streams (the platform's badge, its
// quality when ready or "Not connected yet", and the button that opens the
// go-live setup), the YouTube account when the build has a sign-in client, and
// the bitrate. The token is read from the keyring's cache in memory, never
// shown or logged; Sign out redraws the page at once.
//
// Thread: main.

#include "app/controls/DocumentBinding.h"
#include "app/settings/SettingsEnvironment.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

namespace qv {

class SettingsGroup;
class LiveSide;
class StageDocument;

// The bitrate menu's choices in order: label key and stored kbit/s.
struct BitrateChoice {
  const char* label;
  int64_t kbps;
};
const std::vector<BitrateChoice>& bitrateChoices();

class StreamingSettings : public QWidget {
 public:
  explicit StreamingSettings(const SettingsEnvironment& environment, QWidget* parent = nullptr);

  QLabel* platformName() const { return name_; }
  QLabel* statusLine() const { return status_; }
  QPushButton* setupButton() const { return setup_; }
  // Null when the build has no YouTube sign-in client.
  SettingsGroup* accountsGroup() const { return accounts_; }
  QLabel* accountText() const { return account_; }
  QPushButton* signOutButton() const { return signOut_; }
  QComboBox* bitrateMenu() const { return bitrate_; }

 private:
  QWidget* makeDestinationRow();
  void buildAccounts();
  void buildQuality();
  void openSetup();
  void refresh();

  StageDocument& document_;
  LiveSide& live_;
  SettingsEnvironment environment_;
  DocumentBinding bind_;
  QWidget* badge_ = nullptr;
  QLabel* name_ = nullptr;
  QLabel* status_ = nullptr;
  QPushButton* setup_ = nullptr;
  SettingsGroup* accounts_ = nullptr;
  QLabel* account_ = nullptr;
  QPushButton* signOut_ = nullptr;
  QComboBox* bitrate_ = nullptr;
};

}  // namespace qv
