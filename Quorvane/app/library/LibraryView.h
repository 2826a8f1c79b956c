#pragma once
// The library tab: every take of every project, grouped by project, searched
// by title, folder name, project and the words said, in one of four orders;
// each take on a card that previews, plays, edits, renames, reveals, plays
// into the call, posts or trashes it. The listing is read again when the page
// is shown, whenever the engine publishes another last take, and when take
// folders come or go on disk (a copy or a removal in a file manager): at once
// while the page shows, else when it is shown again, however it is shown. The
// window gives it two callbacks: a take chosen for editing, and a change on disk.
//
// Thread: main; the callbacks run on the main thread. The folders are listed
// (and those to watch found) and new manifests read on the view's own worker;
// the listing is handed to the main thread by a queued call, where the folders
// are watched.

#include "app/library/FolderWatch.h"
#include "app/reelyard/StudioHandOver.h"
#include "takes/LibraryQuery.h"
#include "takes/TakeFolders.h"
#include "takes/TranscriptLoader.h"

#include <QMessageBox>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QMessageBox;
class QScrollArea;
class QStackedWidget;
class QToolButton;

namespace qv {

class CallPlayback;
class CallPlaybackBanner;
class DrovikFactoryView;
class CardGrid;
class TakeCard;
class TakeControl;
class TakePlayerSheet;
struct TakeCardActions;
class ToneLabel;

class LibraryView : public QWidget {
 public:
  // What the page shows and drives; each lives as long as the studio.
  struct Parts {
    StudioSide studio;  // what the video projects reach; its status tells of new takes and the call's playback
    TakeControl& takes;
    CallPlayback& callPlayback;
  };

  LibraryView(Parts parts, std::function<void(const TakeSummary&)> onEdit, std::function<void()> onChanged,
              QWidget* parent = nullptr);
  ~LibraryView() override;

  // Reads the folders again and starts reading the transcripts.
  void reload();
  // Gives the take a new title (blank or its folder name: none) and reloads.
  void commitRename(const TakeSummary& take, const QString& newName);
  // Stops playing it into the call first, moves it to the Trash, forgets its
  // frames and reloads.
  void moveToTrash(const TakeSummary& take);

  const std::vector<ProjectSummary>& projects() const { return projects_; }
  // False while manifests of the last reload are still being read.
  bool listingComplete() const { return listingComplete_; }
  const TakeTranscripts& transcripts() const { return transcripts_; }
  std::vector<TakeGroup> groups() const;
  // The cards made now (those in and near the view), in order.
  std::vector<TakeCard*> cards() const;
  // False while the listing, or the cards in and near the view, are still being
  // made (the cards a few each turn).
  bool cardsComplete() const;
  // Parts the tests reach.
  QLineEdit* searchField() const { return search_; }
  QComboBox* sortPicker() const { return sort_; }
  QComboBox* projectPicker() const { return projectPicker_; }
  QLabel* countLabel() const;
  QStringList groupHeaders() const;
  QString emptyTitle() const;
  // The sentences naming the takes that can't be listed; hidden without any.
  QLabel* damagedNote() const;
  QMessageBox* openAlert() const { return alert_; }
  TakePlayerSheet* playerSheet() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* makeToolbar();
  // Shows a reload's listing; `watchFolders` tell of takes coming and going.
  void listed(std::vector<ProjectSummary> projects, const QStringList& watchFolders);
  // Watches these folders, and no others.
  // A watched folder changed on disk.
  void foldersChanged();
  void rebuild();
  void refreshToolbar();
  void showDamaged();
  // Which takes' cards show an excerpt, so rows are measured without cards.
  void measureExcerpts(const std::vector<TakeGroup>& shown);
  // A project's heading over its cards: its name and its takes' count and length.
  static QWidget* makeGroupHeader(const QString& project, const QString& counts, QWidget* parent);
  static int groupHeaderHeight();
  // Makes the cards that scrolled into view and drops the others.
  void updateCards();
  TakeCardActions cardActions();
  void askRename(const TakeSummary& take);
  void askTrash(const TakeSummary& take);
  // Opens the player sheet for the take (one at a time).
  void play(const TakeSummary& take);
  void showError(const QString& message);
  void engineChanged();
  void placeBanner();
  // Shows the section; the video-project one is made on showing and dropped on leaving.
  void showSection(LibrarySection section);

  Parts parts_;
  std::function<void(const TakeSummary&)> onEdit_;
  std::function<void()> onChanged_;
  std::vector<ProjectSummary> projects_;
  TakeTranscripts transcripts_;
  TranscriptLoader transcriptLoader_;
  std::optional<TakeSummary> lastTake_;
  bool listingComplete_ = false;  // nothing is listed before the first reload
  uint64_t listingGeneration_ = 0;  // a read's result lists again only for the newest reload

  QStackedWidget* sections_;
  QWidget* factoryHost_ = nullptr;
  DrovikFactoryView* factory_ = nullptr;
  QLineEdit* search_ = nullptr;
  QToolButton* clear_ = nullptr;
  QComboBox* projectPicker_ = nullptr;
  QComboBox* sort_ = nullptr;
  ToneLabel* count_ = nullptr;
  ToneLabel* damaged_ = nullptr;
  QStackedWidget* content_ = nullptr;
  ToneLabel* emptyTitle_ = nullptr;
  ToneLabel* emptyMessage_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  // What the scroll area shows now; replaced whole with it.
  std::vector<TakeGroup> shownGroups_;
  QPointer<CardGrid> grid_;  // the shown groups' page
  std::vector<std::vector<bool>> excerptShown_;  // per group and take: a card with an excerpt
  QStringList groupHeaders_;
  CallPlaybackBanner* banner_ = nullptr;
  QPointer<QMessageBox> alert_;
  QPointer<TakePlayerSheet> player_;
  // The projects root, its project folders and their take folders.
  FolderWatch watcher_;
  QTimer settle_;  // a copy changes a folder many times: one reload once it settles
  bool stale_ = false;  // changed on disk while the page was hidden
  // Reads new manifests; last, so it is waited for first.
  QThreadPool listingPool_;
};

}  // namespace qv
