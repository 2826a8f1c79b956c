/*
 * Loads the project list, summaries and details, starts projects, sends footage and polls a
 * project being worked on. An operation registers its client in running_, and its answer first
 * unregisters that client, then checks that it still applies (by workspace, generation or
 * selection) before changing state and announcing. Work that has been overtaken is therefore
 * mostly ignored on arrival; cancel() ends list loads and poll refreshes outright. Polling is a
 * chain of sleep, check and refresh in which each link schedules the next, and pollGeneration_
 * breaks the chain.
 */
#include "reelyard/DrovikFactoryStore.h"

#include "platform/Localization.h"
#include "platform/UserDefaults.h"
#include "reelyard/DrovikFactoryClient.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace qv {

namespace {

bool isOneOf(const QString& word, std::initializer_list<const char*> words) {
  return std::any_of(words.begin(), words.end(), [&](const char* w) { return word == QLatin1String(w); });
}

// Completion callbacks are optional, and calling an empty std::function would throw.
template <typename F> void call(const F& f) {
  if (f) f();
}

}  // namespace

DrovikFactoryStore::Clock DrovikFactoryStore::systemClock() {
  return Clock{[] {
                 // A steady clock keeps a change of the system time from stretching or cutting the
                 // action window.
                 return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
               },
               [](double seconds, std::function<void()> wake) -> std::shared_ptr<void> {
                 auto* timer = new QTimer;
                 timer->setSingleShot(true);
                 timer->setTimerType(Qt::CoarseTimer);
                 // The timer is also the context of the connection, so the wake goes away together
                 // with the timer.
                 QObject::connect(timer, &QTimer::timeout, timer, std::move(wake));
                 timer->start(std::chrono::milliseconds(std::llround(seconds * 1000.0)));
                 // The handle can be dropped from inside its own wake, when pollTick() schedules
                 // the next sleep, so the timer is deleted later and not in the middle of its
                 // timeout signal.
                 return std::shared_ptr<void>(timer, [](void* t) { static_cast<QTimer*>(t)->deleteLater(); });
               }};
}

DrovikFactoryStore::DrovikFactoryStore(Clock clock, QObject* parent)
    : QObject(parent), clock_(std::move(clock)), links_(storedLinks()) {}

// Deletes the clients while the members their callbacks use still exist; waiting for QObject to
// delete its children would be too late. The `cancelled` callbacks aren't run here, so operations
// still open don't report an end.
DrovikFactoryStore::~DrovikFactoryStore() {
  pollSleep_.reset();
  for (const Running& r : running_) delete r.client;
}

std::optional<QString> DrovikFactoryStore::chosenWorkspace() {
  return UserDefaults::standard().string(QString::fromLatin1(DrovikClient::workspaceKey));
}

QString DrovikFactoryStore::cantStartSentence() {
  return localized(QStringLiteral("This project changed on Drovik and can't be started right now."));
}

QString DrovikFactoryStore::notOpenSentence() {
  return localized(QStringLiteral("This project isn't open any more. Open it and send the footage again."));
}

double DrovikFactoryStore::pollInterval(int failures) {
  // The clamp bounds the shift: 0 failures give 10 s, 3 give 80 s, and 4 or more give 160 s, cut
  // to 120 s.
  return std::min(120.0, 10.0 * double(1 << std::clamp(failures, 0, 4)));
}

void DrovikFactoryStore::clearError() {
  error_.reset();
  announce();
}

DrovikFactoryClient* DrovikFactoryStore::begin(const std::optional<QString>& workspace, Task task,
                                               std::function<void()> cancelled) {
  auto* client = new DrovikFactoryClient(workspace, this);
  running_.push_back({client, task, std::move(cancelled)});
  return client;
}

void DrovikFactoryStore::end(DrovikFactoryClient* client) {
  // Unregistered before the answer is handled, so a cancel() made from a completion callback can't
  // also run `cancelled` for the same request.
  std::erase_if(running_, [client](const Running& r) { return r.client == client; });
  // Later: this may run inside the client's own callback.
  client->deleteLater();
}

void DrovikFactoryStore::cancel(Task task) {
  // The matching entries are moved out of running_ first, because a `cancelled` callback may start
  // another request and change running_ during the loop.
  std::vector<Running> ending;
  std::erase_if(running_, [&](const Running& r) {
    if (r.task != task) return false;
    ending.push_back(r);
    return true;
  });
  for (Running& r : ending) {
    delete r.client;  // its callbacks are dropped with it
    call(r.cancelled);
  }
}

std::optional<RYProject> DrovikFactoryStore::selectedProject() const {
  // The open detail wins over the list entry, which serves until the detail has arrived.
  if (detail_) return detail_->project;
  for (const RYProject& p : projects_)
    if (selectedID_ && p.id == *selectedID_) return p;
  return std::nullopt;
}

// Scene count and duration are chosen separately, the project's own value before the cached one. A
// project with 5 scenes and no duration, cached as 4 scenes and 90 s, gives 5 scenes and 90 s. A
// duration without any scene count gives none.
std::optional<RYSummary> DrovikFactoryStore::summary(const RYProject& project) const {
  const auto cached = summaries_.find(project.id);
  const bool hasCache = cached != summaries_.end();
  if (!project.sceneCount && !hasCache) return std::nullopt;
  RYSummary s;
  s.scenes = project.sceneCount ? *project.sceneCount : cached->second.scenes;
  s.duration = project.durationSeconds ? project.durationSeconds
                                       : (hasCache ? cached->second.duration : std::nullopt);
  return s;
}

void DrovikFactoryStore::loadProjects(std::function<void()> finished) {
  isLoadingList_ = true;
  // A newer load or a reset raises the counter, which turns the answer to this load stale without
  // cancelling it.
  const int generation = ++listGeneration_;
  const auto w0 = chosenWorkspace();
  announce();
  auto* client = begin(w0, Task::list, [this, generation, finished] {
    // Cancelled: nothing to show, not even an error; the spinner stops.
    if (listGeneration_ == generation) {
      isLoadingList_ = false;
      announce();
    }
    call(finished);
  });
  client->list([this, client, generation, w0, finished](ServiceOutcome<std::vector<RYProject>> answer) {
    end(client);
    const bool current = listGeneration_ == generation;
    if (chosenWorkspace() == w0 && current) {
      if (auto* list = std::get_if<std::vector<RYProject>>(&answer)) {
        projects_ = std::move(*list);
        hasLoadedList_ = true;
        authRejected_ = false;
        error_.reset();
        // A good list answer shows that the service accepts the client again, so halted or slowed
        // polling returns to its normal pace.
        pollFailures_ = 0;
        pollHalted_ = false;
        const bool listed = std::any_of(projects_.begin(), projects_.end(),
                                        [&](const RYProject& p) { return selectedID_ && p.id == *selectedID_; });
        // A selected project that the new list doesn't contain is deselected.
        if (selectedID_ && !listed) {
          selectedID_.reset();
          detail_.reset();
        }
      } else {
        const auto& e = std::get<ServiceError>(answer);
        error_ = e.message;
        authRejected_ = DrovikFactoryClient::isUnauthorized(e);
      }
    }
    // Done even when the workspace changed meanwhile, else the spinner would stay. An older load
    // leaves it alone, since it now belongs to the newer one.
    if (current) isLoadingList_ = false;
    announce();
    call(finished);
  });
}

void DrovikFactoryStore::cancelListing() { cancel(Task::list); }

void DrovikFactoryStore::loadSummary(const RYProject& project, std::function<void()> finished) {
  // Several cards may ask for the same project; a known summary or a request under way makes
  // another one needless.
  if (summary(project) || summaryInFlight_.count(project.id)) {
    call(finished);
    return;
  }
  const QString id = project.id;
  summaryInFlight_.insert(id);
  const auto w0 = chosenWorkspace();
  const int generation = resetGeneration_;
  auto* client = begin(w0, Task::other, [this, id, finished] {
    summaryInFlight_.erase(id);
    call(finished);
  });
  client->project(id, [this, client, id, w0, generation, finished](ServiceOutcome<RYProjectDetail> answer) {
    end(client);
    const bool current = chosenWorkspace() == w0 && resetGeneration_ == generation;
    // A failure is dropped without an error and caches nothing, so a later call asks again.
    if (auto* detail = std::get_if<RYProjectDetail>(&answer); detail && current)
      summaries_[id] = RYSummary{int64_t(detail->scenes.size()), detail->totalDuration()};
    summaryInFlight_.erase(id);
    announce();
    call(finished);
  });
}

void DrovikFactoryStore::reset() {
  projects_.clear();
  selectedID_.reset();
  detail_.reset();
  footage_.clear();
  error_.reset();
  scriptPrompt_.reset();
  recordingInto_.reset();
  pollFailures_ = 0;
  pollHalted_ = false;
  ++listGeneration_;
  ++resetGeneration_;
  // Cleared by hand, since the running load is no longer the current generation and won't do it.
  isLoadingList_ = false;
  hasLoadedList_ = false;
  authRejected_ = false;
  summaries_.clear();
  announce();
}

void DrovikFactoryStore::open(const std::optional<QString>& id, std::function<void()> finished) {
  selectedID_ = id;
  detail_.reset();
  footage_.clear();
  error_.reset();
  announce();
  if (!id) {
    call(finished);
    return;
  }
  // Footage comes from the local disk and can be shown before the detail arrives.
  scanFootage();
  refreshDetail(false, [finished](bool) { call(finished); });
}

// Clearing the selection also makes a detail answer still under way fail the selection check in
// refresh().
void DrovikFactoryStore::close() {
  selectedID_.reset();
  detail_.reset();
  footage_.clear();
  error_.reset();
  announce();
}

void DrovikFactoryStore::refreshDetail(bool silent, std::function<void(bool)> finished) {
  refresh(silent, Task::other, std::move(finished));
}

// Fetches the selected project's detail for both the screen and the poll loop. A silent refresh
// leaves the loading flag alone; its task decides whether stopPolling() can cancel it.
void DrovikFactoryStore::refresh(bool silent, Task task, std::function<void(bool)> finished) {
  const auto id = selectedID_;
  if (!id) {
    QTimer::singleShot(0, this, [finished] {
      if (finished) finished(true);
    });
    return;
  }
  if (!silent) {
    isLoadingDetail_ = true;
    announce();
  }
  // release() gives up the unique_ptr's ownership; from here end(), cancel() or the destructor
  // deletes the client.
  auto* client = DrovikFactoryClient::forChosenWorkspace(this).release();
  running_.push_back({client, task, [this, silent, finished] {
                        if (!silent) {
                          isLoadingDetail_ = false;
                          announce();
                        }
                        if (finished) finished(true);
                      }});
  client->project(*id, [this, client, id, silent, finished](ServiceOutcome<RYProjectDetail> answer) {
    end(client);
    const bool same = selectedID_ == id;
    const bool ok = std::holds_alternative<RYProjectDetail>(answer);
    if (same && ok) {
      detail_ = std::get<RYProjectDetail>(std::move(answer));
      // The list entry and the cached summary take the new values too, so the cards agree with the
      // open detail.
      for (RYProject& p : projects_)
        if (p.id == *id) {
          p = detail_->project;
          break;
        }
      summaries_[*id] = RYSummary{int64_t(detail_->scenes.size()), detail_->totalDuration()};
      authRejected_ = false;
      error_.reset();
      pollFailures_ = 0;
      pollHalted_ = false;
      scanFootage();
    } else if (same) {
      const auto& e = std::get<ServiceError>(answer);
      error_ = e.message;
      authRejected_ = DrovikFactoryClient::isUnauthorized(e);
      ++pollFailures_;
      // Repeating a rejected request is pointless, so polling rests until a list load or detail
      // refresh succeeds, or reset() is called.
      if (authRejected_) pollHalted_ = true;
    }
    if (!silent) isLoadingDetail_ = false;
    announce();
    if (finished) finished(ok);
  });
}

bool DrovikFactoryStore::refreshDue() const {
  if (pollHalted_ || !detail_) return false;
  const QString& status = detail_->project.status;
  if (status == QLatin1String("queued") || status == QLatin1String("running")) return true;
  // After a start or sent footage, refreshes go on for a while whatever the status says: an action
  // at 500 s keeps them due until just before 620 s.
  return lastActionAt_ && clock_.now() - *lastActionAt_ < actionWindowSeconds;
}

// The first refresh comes after a full interval, not at once.
void DrovikFactoryStore::poll() {
  stopPolling();
  pollRunning_ = true;
  schedulePoll(pollGeneration_);
}

void DrovikFactoryStore::stopPolling() {
  // Raised before cancel(), which runs the refresh's completion; with the old number still valid,
  // that completion would schedule another sleep.
  ++pollGeneration_;
  pollRunning_ = false;
  pollSleep_.reset();
  cancel(Task::poll);
}

void DrovikFactoryStore::schedulePoll(uint64_t generation) {
  // The interval follows the failures counted by the time of each sleep.
  pollSleep_ = clock_.after(pollInterval(pollFailures_), [this, generation] {
    // A timer whose handle was dropped is deleted later and might still fire, so the generation is
    // checked here as well.
    if (generation == pollGeneration_) pollTick(generation);
  });
}

void DrovikFactoryStore::pollTick(uint64_t generation) {
  // The loop sleeps on when nothing is due, so it notices a project that becomes queued or running
  // later.
  if (!refreshDue()) return schedulePoll(generation);
  // The next sleep begins after the answer, so the loop's refreshes don't overlap.
  refresh(true, Task::poll, [this, generation](bool) {
    if (generation == pollGeneration_) schedulePoll(generation);
  });
}

void DrovikFactoryStore::startProject(std::function<void()> finished) {
  const auto project = selectedProject();
  if (!project || isStarting_) {
    call(finished);
    return;
  }
  // Queued, running and unknown statuses are refused here without a request.
  if (!isOneOf(project->status, {"draft", "awaiting_input", "paused", "failed", "completed"})) {
    error_ = cantStartSentence();
    announce();
    call(finished);
    return;
  }
  // Stays set until the refresh after the start has ended, which blocks a second start in between.
  isStarting_ = true;
  announce();
  const auto w0 = chosenWorkspace();
  auto* client = begin(w0, Task::other, [this, finished] {
    isStarting_ = false;
    announce();
    call(finished);
  });
  client->start(*project, [this, client, w0, finished](ServiceOutcome<Done> answer) {
    end(client);
    const auto done = [this, finished] {
      isStarting_ = false;
      announce();
      call(finished);
    };
    if (chosenWorkspace() != w0) return done();
    if (auto* e = std::get_if<ServiceError>(&answer)) {
      error_ = e->message;
    } else {
      lastActionAt_ = clock_.now();
      error_.reset();
    }
    announce();
    refreshDetail(false, [done](bool) { done(); });
  });
}

void DrovikFactoryStore::send(const RYFootage& footage, const RYTarget& target, std::optional<double> durationSeconds,
                              std::function<void(double)> progress,
                              std::function<void(std::optional<ServiceError>)> done) {
  const auto project = selectedProject();
  if (!project) {
    QTimer::singleShot(0, this, [done] { done(ServiceError{notOpenSentence(), std::nullopt}); });
    return;
  }
  const auto w0 = chosenWorkspace();
  // One client carries both upload and attachment, so both go to the workspace chosen at the
  // start, and the project captured above stays the target if the selection changes.
  auto* client = begin(w0, Task::other);
  const QPointer<DrovikFactoryStore> self(this);
  const auto report = [self, progress](double fraction) {
    if (!progress) return;
    QTimer::singleShot(0, self.data(), [progress, fraction] { progress(fraction); });
  };
  // Common end of a failed upload and of both ways to attach. A failure goes to `done` and not
  // into error_.
  const auto attached = [this, client, w0, done](ServiceOutcome<Done> answer) {
    end(client);
    if (auto* e = std::get_if<ServiceError>(&answer)) return done(*e);
    // The footage did arrive, so this counts as success, but the workspace now shown has nothing
    // to refresh.
    if (chosenWorkspace() != w0) return done(std::nullopt);
    lastActionAt_ = clock_.now();
    // The refresh's result is ignored, because the footage is attached even if that fetch fails.
    refreshDetail(false, [done](bool) { done(std::nullopt); });
  };
  client->base().uploadMedia(footage.url, report,
                             [this, client, project, target, footage, durationSeconds, attached](
                                 ServiceOutcome<QString> uploaded) {
                               if (auto* e = std::get_if<ServiceError>(&uploaded)) return attached(*e);
                               const QString& address = std::get<QString>(uploaded);
                               // With a scene the upload becomes that scene's footage, otherwise a
                               // new project source named after the footage's title.
                               if (target.sceneID)
                                 client->updateScene(*project, *target.sceneID, address, durationSeconds, attached);
                               else
                                 client->addSource(*project, address, footage.title, durationSeconds, attached);
                             });
}

}  // namespace qv
