#pragma once
// The model behind the video-project screens: the chosen workspace's projects,
// the open project and its detail, card summaries, loading and error flags,
// polling of a project the service works on, starting it, and sending local
// footage into it (the network half, DrovikFactoryStore.cpp); and the link
// between a video project and a local project, the footage found there and the
// hand-over to the studio (the local half, DrovikFactoryHandOver.cpp).
//
// Every network operation makes a client pinned to the workspace stored under
// "drovik.workspace.id" at its start and publishes only when the same choice
// still holds at its end; list loads also by generation, detail refreshes only
// for the same selection. A cancelled load publishes nothing. The links live in
// the user defaults under "drovik.factory.links" (project id → local name).
//
// Time comes from an injected clock, so the poll loop's waits can be driven by
// a test without sleeping.
//
// Thread: main only. `changed` and every completion callback run on the main
// thread; completions run on a later turn of the event loop.

#include "drovik/DrovikRecords.h"
#include "reelyard/RYProjectDetail.h"
#include "reelyard/RYValues.h"

#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace qv {

class DrovikFactoryClient;
class ProjectControl;
class StageDocument;
class TeleprompterController;

class DrovikFactoryStore : public QObject {
  Q_OBJECT
 public:
  // Which hand-over waits for an answer about replacing the teleprompter text.
  enum class ScriptPrompt { send, record };

  struct Clock {
    // Monotonic seconds.
    std::function<double()> now;
    // Calls `wake` on the main thread after `seconds`; dropping the returned
    // handle cancels the wait.
    std::function<std::shared_ptr<void>(double seconds, std::function<void()> wake)> after;
  };
  static Clock systemClock();

  // What the hand-over to the studio works on: the stage document (the
  // teleprompter's text), the project control (opening or making the linked
  // project) and the teleprompter, when there is one.
  struct Studio {
    StageDocument& document;
    ProjectControl& projects;
    TeleprompterController* prompter = nullptr;
  };

  static constexpr const char* linksKey = "drovik.factory.links";
  static constexpr double actionWindowSeconds = 120;

  // Reads the links; sends nothing.
  explicit DrovikFactoryStore(Clock clock = systemClock(), QObject* parent = nullptr);
  ~DrovikFactoryStore() override;

  // ---- published state ---------------------------------------------------------
  const std::vector<RYProject>& projects() const { return projects_; }
  const std::optional<QString>& selectedID() const { return selectedID_; }
  const std::optional<RYProjectDetail>& detail() const { return detail_; }
  bool isLoadingList() const { return isLoadingList_; }
  bool isLoadingDetail() const { return isLoadingDetail_; }
  bool isStarting() const { return isStarting_; }
  bool hasLoadedList() const { return hasLoadedList_; }
  bool authRejected() const { return authRejected_; }
  const std::map<QString, RYSummary>& summaries() const { return summaries_; }
  const std::optional<QString>& error() const { return error_; }
  void clearError();
  const std::vector<RYFootage>& footage() const { return footage_; }
  const std::map<QString, QString>& links() const { return links_; }
  const std::optional<ScriptPrompt>& scriptPrompt() const { return scriptPrompt_; }
  void clearScriptPrompt();

  int listGeneration() const { return listGeneration_; }
  const std::optional<double>& lastActionAt() const { return lastActionAt_; }
  int pollFailures() const { return pollFailures_; }
  bool pollHalted() const { return pollHalted_; }
  const std::set<QString>& summaryInFlight() const { return summaryInFlight_; }

  // ---- the network half ----------------------------------------------------------
  std::optional<RYProject> selectedProject() const;
  std::optional<RYSummary> summary(const RYProject& project) const;
  void loadProjects(std::function<void()> finished = {});
  void loadSummary(const RYProject& project, std::function<void()> finished = {});
  void reset();
  // Selects the project (none: nothing), scans its footage and loads its detail.
  void open(const std::optional<QString>& id, std::function<void()> finished = {});
  void close();
  // Gives false when the fetch failed; true otherwise (also when dropped).
  void refreshDetail(bool silent, std::function<void(bool)> finished = {});
  // Starts the poll loop (ending one already running).
  void poll();
  // Ends the poll loop; a refresh it runs publishes nothing.
  void stopPolling();
  bool isPolling() const { return pollRunning_; }
  // The screen that ran the listing left: a running list load publishes nothing.
  void cancelListing();
  void startProject(std::function<void()> finished = {});
  // Uploads the footage and attaches it; `progress` gets fractions on the main
  // thread. `done` gets the failure, or none.
  void send(const RYFootage& footage, const RYTarget& target, std::optional<double> durationSeconds,
            std::function<void(double)> progress, std::function<void(std::optional<ServiceError>)> done);

  // 10 s doubled per failure up to four, at most 120 s.
  static double pollInterval(int failures);
  static QString cantStartSentence();
  static QString notOpenSentence();

  // ---- the local half (main thread, synchronous) -----------------------------------
  std::optional<QString> linkedLocalProject() const;
  void link(const QString& projectID, const QString& localName);
  void scanFootage();
  QString narrationScript() const;
  // Whether the teleprompter text (trimmed, not empty) isn't the narration script.
  bool scriptDiffers(const QString& teleprompterText) const;
  void applyScript(StageDocument& document) const;
  void sendScriptToPrompter(const Studio& studio);
  void resolveScriptPrompt(ScriptPrompt prompt, bool keepCurrent, const Studio& studio);
  void recordForProject(const RYProject& project, const Studio& studio);

  // The footage of a local project folder, newest first, takes before exports
  // at equal dates.
  static std::vector<RYFootage> footageIn(const QString& projectFolder);
  // The stored links; entries whose value isn't text are left out.
  static std::map<QString, QString> storedLinks();

 signals:
  void changed();

 private:
  enum class Task { list, poll, other };
  struct Running {
    DrovikFactoryClient* client;
    Task task;
    std::function<void()> cancelled;
  };
  // A client for `workspace`, tracked until end(); cancel() runs `cancelled`.
  DrovikFactoryClient* begin(const std::optional<QString>& workspace, Task task, std::function<void()> cancelled = {});
  void end(DrovikFactoryClient* client);
  void cancel(Task task);
  void refresh(bool silent, Task task, std::function<void(bool)> finished);
  void schedulePoll(uint64_t generation);
  void pollTick(uint64_t generation);
  bool refreshDue() const;
  void announce() { emit changed(); }
  static std::optional<QString> chosenWorkspace();
  static void showPrompter(const Studio& studio);
  // Opens the linked local project; whether the studio switched to it.
  static bool openLinked(const QString& localName, ProjectControl& projects);

  Clock clock_;
  std::vector<RYProject> projects_;
  std::optional<QString> selectedID_;
  std::optional<RYProjectDetail> detail_;
  bool isLoadingList_ = false;
  bool isLoadingDetail_ = false;
  bool isStarting_ = false;
  bool hasLoadedList_ = false;
  bool authRejected_ = false;
  std::map<QString, RYSummary> summaries_;
  std::optional<QString> error_;
  std::vector<RYFootage> footage_;
  std::map<QString, QString> links_;
  std::optional<ScriptPrompt> scriptPrompt_;
  std::optional<QString> recordingInto_;  // the linked project a pending record question opens

  int listGeneration_ = 0;
  // Answers asked for before a reset belong to what was forgotten.
  int resetGeneration_ = 0;
  std::optional<double> lastActionAt_;
  int pollFailures_ = 0;
  bool pollHalted_ = false;
  std::set<QString> summaryInFlight_;

  std::vector<Running> running_;
  bool pollRunning_ = false;
  uint64_t pollGeneration_ = 0;
  std::shared_ptr<void> pollSleep_;
};

}  // namespace qv
