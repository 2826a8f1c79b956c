#pragma once
// The screen of one open video project: a header (back to the projects, the
// project's name and status, refresh, its page on the service's site), an
// error banner or a full-screen error, and the page: the hero with its
// playback bar, the scene strip and the scene's script on the left; About,
// Next steps and Footage on the right (under it below 980 points of width).
//
// The screen keeps only view state: the picked entry (never corrected: a scene
// that disappears in a reload is picked again when it comes back) and the
// playback holder. Space, Left, Right and Escape act on each press and repeat
// wherever the keyboard focus is inside the screen, and go no further; Space
// never presses a focused button. Leaving the screen, or another project,
// stops playback.
//
// Thread: main.

#include "reelyard/RYEntry.h"
#include "reelyard/RYValues.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;

namespace qv {

class DrovikFactoryStore;
class ElidedLabel;
class RYAboutPanel;
class RYFootageList;
class RYHero;
class RYHeroPlayer;
class RYNextStepsPanel;
class RYPlaybackBar;
class RYRefreshButton;
class RYStatusBadge;
class RYSceneStrip;
class SoundOutput;
struct StudioSide;
class ToneLabel;

class ReelyardProjectScreen : public QWidget {
 public:
  struct Actions {
    std::function<void()> onBack;                    // back to the list
    std::function<void(const TakeSummary&)> onEdit;  // a take into the editor
    std::function<void()> onStart;                   // ask to start post-production
    std::function<void(const RYFootage&)> onSend;    // send footage to the project
    std::function<void()> openSettings;              // the publishing-service settings
  };
  static constexpr double wideFrom = 980;
  static constexpr int sideWidth = 320;
  static constexpr int mainMaximum = 900;
  static bool isWide(double width) { return width >= wideFrom; }

  // `sound`: where the hero's movies are heard (null: silent).
  ReelyardProjectScreen(DrovikFactoryStore& store, const StudioSide& studio, Actions actions, QWidget* parent = nullptr,
                        std::shared_ptr<SoundOutput> sound = nullptr);
  ~ReelyardProjectScreen() override;

  // ---- derived on every read ----
  std::vector<RYEntry> entries() const;
  std::optional<RYSelection> currentSelection() const;
  std::optional<RYEntry> currentEntry() const;
  const std::optional<RYSelection>& storedSelection() const { return selection_; }

  // ---- operations ----
  void select(const RYEntry& entry, bool autoplay);
  void step(int by);
  void togglePlayback();
  void playCurrent();
  void reload();
  void openProjectPage();

  RYHeroPlayer& hero() { return *hero_; }
  bool isWideLayout() const { return wide_; }
  RYSceneStrip* strip() const { return strip_; }
  RYPlaybackBar* playbackBar() const { return bar_; }
  RYNextStepsPanel* nextSteps() const { return nextSteps_; }
  RYHero* heroView() const { return heroView_; }
  QPushButton* backButton() const { return back_; }
  QLabel* titleLabel() const;
  RYStatusBadge* badge() const { return badge_; }
  RYRefreshButton* refreshButton() const { return refresh_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* makeHeader();
  QWidget* makePage();
  void refresh();
  void refreshBody();
  void refreshPlayback();
  void refreshScript(const std::optional<RYEntry>& entry);
  void arrange();
  bool handleKey(int key);
  void pressableByReturn();

  DrovikFactoryStore& store_;
  const StudioSide& studio_;
  Actions callbacks_;
  std::unique_ptr<RYHeroPlayer> hero_;
  std::optional<RYSelection> selection_;
  std::optional<QString> shownProject_;
  QString shownBanner_;  // what the banner and the full-screen state say now
  QString shownState_;
  bool wide_ = true;

  QPushButton* back_ = nullptr;
  ToneLabel* title_ = nullptr;
  RYStatusBadge* badge_ = nullptr;
  RYRefreshButton* refresh_ = nullptr;
  QPushButton* webLink_ = nullptr;
  QWidget* banner_ = nullptr;
  QWidget* errorState_ = nullptr;
  QScrollArea* page_ = nullptr;
  QGridLayout* columns_ = nullptr;
  QWidget* mainColumn_ = nullptr;
  QWidget* sideColumn_ = nullptr;
  RYHero* heroView_ = nullptr;
  RYPlaybackBar* bar_ = nullptr;
  RYSceneStrip* strip_ = nullptr;
  QWidget* scriptCard_ = nullptr;
  QLabel* scriptHeading_ = nullptr;
  QLabel* narration_ = nullptr;
  QLabel* direction_ = nullptr;
  RYAboutPanel* about_ = nullptr;
  RYNextStepsPanel* nextSteps_ = nullptr;
  RYFootageList* footage_ = nullptr;
};

}  // namespace qv
