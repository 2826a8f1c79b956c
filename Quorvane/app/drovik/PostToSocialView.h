#pragma once
// The post-to-social sheet: one movie to the social accounts linked in Drovik.
// A thumbnail, a caption (the title to begin with), hashtags, the accounts to
// tick and when the post goes out (a draft, now, each account's next free
// slot, or a chosen time); then the upload with its share, the post and its
// scheduling, and the outcome in place. Without a Drovik key it offers the way
// to Settings → Social instead of the form.
//
// Only ticked accounts that are still listed and active are named in the
// confirmation and sent. A send that fails keeps the uploaded file and the
// created post, so sending again repeats only what failed. Closing the sheet
// while it sends lets the send finish; a failure then reaches the engine's
// error message, which the window shows (`showError`).
//
// Thread: main. It follows the shared Drovik service's `changed`.

#include "drovik/DrovikRecords.h"
#include "drovik/SocialPostForm.h"
#include "engine/SocialPostRequest.h"

#include <QDateTime>
#include <QDialog>
#include <QPointer>
#include <QSet>

#include <functional>
#include <vector>

class QDateTimeEdit;
class QLabel;
class QMessageBox;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QToolButton;
class QGridLayout;

namespace qv {

class BusySpinner;
class DrovikService;
class LabeledField;
class PostThumbnailWell;
class SegmentedTrack;
class SocialAccountCell;
class SocialPostSubmission;
class ToneLabel;

class PostToSocialView : public QDialog {
 public:
  static constexpr int sheetWidth = 520;

  // How the sheet reaches the rest of the application: `openSettings` opens
  // the settings window (none: the button says why it can't); `showError`
  // shows a sentence in the main window (the engine's error message).
  struct Environment {
    std::function<void()> openSettings;
    std::function<void(const QString&)> showError;
  };
  PostToSocialView(SocialPostRequest request, DrovikService& drovik, Environment environment,
                   QWidget* parent = nullptr);
  ~PostToSocialView() override;
  const SocialPostRequest& request() const { return request_; }

  // What the user sees and acts on, for tests.
  const SocialPostPhase& phase() const;
  bool canSubmit() const;
  std::vector<DrovikAccount> chosen() const;
  const QSet<QString>& selected() const { return selected_; }
  DrovikWhen when() const { return when_; }
  void setWhen(DrovikWhen when);
  const QDateTime& date() const { return date_; }
  void setDate(const QDateTime& date);
  QPlainTextEdit* captionEditor() const { return captionEdit_; }
  LabeledField* hashtagsField() const { return hashtags_; }
  PostThumbnailWell* thumbnail() const { return thumbnail_; }
  const std::vector<SocialAccountCell*>& accountCells() const { return cells_; }
  QPushButton* primaryButton() const { return primary_; }
  QPushButton* openSettingsButton() const { return openSettingsButton_; }
  QDateTimeEdit* datePicker() const { return datePicker_; }
  QLabel* statusText() const;
  QMessageBox* confirmation() const { return confirmation_; }
  QWidget* form() const { return form_; }

  // The primary button's action: at once for a draft, else after the alert.
  void primaryPressed();
  // Sends what the form holds now.
  void submit();

 protected:
  void showEvent(QShowEvent* event) override;
  // The caption's well and the refresh symbol follow the appearance.
  void changeEvent(QEvent* event) override;

 private:
  QWidget* buildHeader();
  QWidget* buildForm();
  QWidget* buildAccounts();
  QWidget* buildWhen();
  QWidget* buildNoKey();
  QWidget* buildStatus();
  void openSocialSettings();
  void confirm();
  // Everything on show follows the service, the form and the phase.
  void refresh();
  void refreshAccounts();
  void refreshStatus();
  void applyAppearance();

  SocialPostRequest request_;
  DrovikService& drovik_;
  Environment environment_;
  QString hashtagText_;
  QSet<QString> selected_;
  DrovikWhen when_ = DrovikWhen::draft;
  QDateTime date_;
  bool appeared_ = false;
  SocialPostSubmission* submission_;

  PostThumbnailWell* thumbnail_ = nullptr;
  QWidget* form_ = nullptr;
  QWidget* noKey_ = nullptr;
  QPlainTextEdit* captionEdit_ = nullptr;
  LabeledField* hashtags_ = nullptr;
  BusySpinner* accountsSpinner_ = nullptr;
  QToolButton* refreshButton_ = nullptr;
  ToneLabel* noAccounts_ = nullptr;
  QGridLayout* grid_ = nullptr;
  std::vector<SocialAccountCell*> cells_;
  SegmentedTrack* whenControl_ = nullptr;
  QWidget* dateRow_ = nullptr;
  QDateTimeEdit* datePicker_ = nullptr;
  QPushButton* openSettingsButton_ = nullptr;
  QWidget* uploadRow_ = nullptr;
  QProgressBar* progress_ = nullptr;
  ToneLabel* progressText_ = nullptr;
  QWidget* postingRow_ = nullptr;
  QWidget* doneRow_ = nullptr;
  ToneLabel* doneText_ = nullptr;
  ToneLabel* failedText_ = nullptr;
  QPushButton* primary_ = nullptr;
  QPointer<QMessageBox> confirmation_;
};

}  // namespace qv
