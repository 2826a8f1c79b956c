#pragma once
// The go-live sheet: choose a platform, connect it (YouTube sign-in, or a server URL
// and a stream key), check the stage shape, choose a bit rate and go live. It owns no
// model: every choice is a field of the document's settings, a Keychain item or a
// stream control operation; only whether a sign-in runs and its last error are its
// own. Closing it by any means clears the stream control's request to show it.
//
// Thread: main.

#include "model/StreamPlatform.h"

#include <QDialog>

#include <functional>
#include <map>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace qv {

class LiveStreamControl;
class PlatformTile;
class StageDocument;
class StudioStatus;
struct StudioSettings;

class StreamSetupView : public QDialog {
  Q_OBJECT

 public:
  // The settings are the document's; the stream state and whether a take runs come
  // from the status.
  StreamSetupView(StageDocument& document, LiveStreamControl& liveStream, StudioStatus& status,
                  QWidget* parent = nullptr);
  ~StreamSetupView() override;

  // ---- actions ---------------------------------------------------------------------
  void selectPlatform(StreamPlatform platform);
  // Portrait for a vertical platform, else landscape.
  void switchStageShape();
  // Goes live with the keys typed so far, then closes at once.
  void goLive();
  // Closes without going live.
  void close();
  // A clipboard URL goes to the server field where the platform has one; any other
  // text becomes the stream key.
  void pasteFromClipboard();
  void setUseAccount(bool useAccount);
  void signIn();
  void signOut();

  // ---- what is shown -------------------------------------------------------------
  // YouTube, client configured and `youtubeUseAccount`: the account form is shown.
  bool usesYouTubeAccount() const;
  // The sign-in error, else the failed stream's message, else none.
  std::optional<QString> footerMessage() const;

  PlatformTile* tile(StreamPlatform platform) const { return tiles_.at(platform); }
  QPushButton* goLiveButton() const { return goLive_; }
  QLabel* footerLabel() const { return footer_; }
  QLineEdit* keyField() const { return keyField_; }    // null in the account form
  QLineEdit* serverField() const { return urlField_; }  // null where the server is fixed
  QPushButton* pasteButton() const { return paste_; }
  QWidget* shapeWarning() const { return shapeWarning_; }
  QLabel* shapeTitle() const { return shapeTitle_; }
  QLabel* shapeBody() const { return shapeBody_; }
  QPushButton* shapeButton() const { return shapeButton_; }
  QComboBox* bitratePicker() const { return bitrate_; }
  QLabel* qualitySummary() const { return quality_; }

  void done(int result) override;

 private:
  // Commits a copy of the settings with `change` applied.
  void changeSettings(const std::function<void(StudioSettings&)>& change);

  QWidget* makeChooser();
  QWidget* makeScrollArea();
  QWidget* makeShapeWarning();
  QWidget* makeQuality();
  QWidget* makeFooter();
  // The connection section (the account form or the URL-and-key form).
  QWidget* makeConnection();
  QWidget* makeAccountForm();
  QWidget* makeKeyForm(StreamPlatform platform);

  void keyEdited(const QString& text);
  void saveKey(const QString& key, StreamPlatform platform);
  // Rebuilds the connection section when its form changed, then updates the rest.
  void refresh();
  void refreshShape();

  const StudioSettings& settings() const;

  StageDocument& document_;
  LiveStreamControl& liveStream_;
  StudioStatus& status_;
  bool signingIn_ = false;
  std::optional<QString> signInError_;

  std::map<StreamPlatform, PlatformTile*> tiles_;
  QVBoxLayout* scrollContent_ = nullptr;
  QWidget* connection_ = nullptr;
  QString connectionForm_;  // what the shown connection section was built for
  QLineEdit* keyField_ = nullptr;
  QLineEdit* urlField_ = nullptr;
  QPushButton* paste_ = nullptr;
  QWidget* shapeWarning_ = nullptr;
  QLabel* shapeIcon_ = nullptr;
  QLabel* shapeTitle_ = nullptr;
  QLabel* shapeBody_ = nullptr;
  QPushButton* shapeButton_ = nullptr;
  QComboBox* bitrate_ = nullptr;
  QLabel* quality_ = nullptr;
  QLabel* qualityNote_ = nullptr;
  QLabel* footer_ = nullptr;
  QPushButton* goLive_ = nullptr;
};

}  // namespace qv
