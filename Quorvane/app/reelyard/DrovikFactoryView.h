#pragma once
// The Library's video-project section: the not-connected panel while no Drovik
// key is stored, else the project browser, or the open project's screen while
// a project is selected (faded in over 0.15 s when the selection changes). It
// owns the section's store while it lives.
//
// The shown screen's work: on coming on screen it scans the footage, lists the
// projects and starts polling; on leaving, the listing and polling stop. A
// later change of workspace resets the store and lists again; a new take
// rescans the footage. It asks before starting post-production and before
// replacing the teleprompter's text, window-modal without waiting in a nested
// event loop.
//
// Thread: main; the callbacks run on the main thread.

#include "app/reelyard/StudioHandOver.h"
#include "reelyard/DrovikFactoryStore.h"
#include "reelyard/RYValues.h"
#include "takes/TakeFolders.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QMessageBox;
class QStackedWidget;

namespace qv {

class DrovikService;
class RYBrowser;
class RYStateView;
class ReelyardProjectScreen;

class DrovikFactoryView : public QWidget {
 public:
  enum class Screen { notConnected, browser, project };
  // Makes the send sheet for a footage item; RYSendSheet unless a test sets another.
  using SendSheetMaker = std::function<QWidget*(DrovikFactoryStore& store, const RYFootage& item, QWidget* parent)>;

  DrovikFactoryView(StudioSide studio, std::function<void(const TakeSummary&)> onEdit, QWidget* parent = nullptr,
                    DrovikFactoryStore::Clock clock = DrovikFactoryStore::systemClock());
  ~DrovikFactoryView() override;

  DrovikFactoryStore& store() { return store_; }
  Screen screen() const { return screen_; }
  RYBrowser* browser() const { return browser_; }
  ReelyardProjectScreen* projectScreen() const { return project_; }
  RYStateView* notConnectedPanel() const { return panel_; }
  QMessageBox* alert() const { return alert_; }
  // The footage item the send sheet is up for.
  const std::optional<RYFootage>& sendItem() const { return sendItem_; }
  void setSendSheetMaker(SendSheetMaker make) { makeSendSheet_ = std::move(make); }

  // The project screen's "start post-production": asks first.
  void askToStart();
  // The project screen's "send": the send sheet for this item (one per item).
  void presentSend(const RYFootage& item);

  // Stores "social" under "settings.page", then opens the settings window.
  static void openDrovikSettings();
  // "Visit <the site's domain>".
  static QString siteButtonTitle();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void follow();
  void followOnce();
  void enter();
  void leave();
  void askAboutScript();
  QWidget* makeNotConnected();

  StudioSide studio_;
  std::function<void(const TakeSummary&)> onEdit_;
  DrovikService& drovik_;
  DrovikFactoryStore store_;
  Screen screen_ = Screen::notConnected;
  bool following_ = false;
  bool followAgain_ = false;
  bool working_ = false;  // a screen is on screen and its work runs
  std::optional<QString> selected_;
  std::optional<QString> workspace_;
  uint64_t keyGeneration_ = 0;  // the service's, when last followed
  std::optional<TakeSummary> lastTake_;
  QStackedWidget* stack_;
  RYStateView* panel_ = nullptr;
  RYBrowser* browser_ = nullptr;
  ReelyardProjectScreen* project_ = nullptr;
  QPointer<QMessageBox> alert_;
  std::optional<DrovikFactoryStore::ScriptPrompt> asked_;
  std::optional<RYFootage> sendItem_;
  QPointer<QWidget> sendSheet_;
  SendSheetMaker makeSendSheet_;
};

}  // namespace qv
