// The device lists on their own wiring, no engine: camera and microphone
// discoveries the test answers (file cameras), the displays and windows of
// whatever screen the machine has, and the hand-over to the main thread
// through the event loop. Which listing is published, what announces itself,
// and where the first camera discovery runs.

#include "EngineFixture.h"

#include "capture/AudioBackend.h"
#include "capture/FileCamera.h"
#include "engine/SourceCatalog.h"
#include "model/StudioSettings.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <deque>
#include <mutex>

namespace qv::test {
namespace {

using Cameras = SourceCatalog::CameraDevices;

std::shared_ptr<CameraDevice> camera(const char* id, const char* name) {
  return std::make_shared<FileCamera>(QString::fromUtf8(id), QString::fromUtf8(name), QString());
}

std::vector<QString> namesOf(const std::vector<MediaDeviceInfo>& devices) {
  std::vector<QString> names;
  for (const auto& d : devices) names.push_back(d.name);
  return names;
}

class SourceCatalogTest : public EngineTest {
 protected:
  void TearDown() override {
    if (catalog_) catalog_->stop();
    drainMainThread();
    catalog_.reset();
    EngineTest::TearDown();
  }

  SourceCatalog& make() {
    EngineAccess access;
    access.settings = [this]() -> const StudioSettings& { return settings_; };
    access.commit = [this](StudioSettings s) { settings_ = std::move(s); };
    access.onMain = [this](std::function<void()> work) {
      QMetaObject::invokeMethod(
          qApp,
          [this, work = std::move(work)] {
            work();
            ++handedOver_;
          },
          Qt::QueuedConnection);
    };
    SourceCatalog::Wiring w;
    w.discoverCameras = [this] {
      std::lock_guard lock(mutex_);
      discoveryThreads_.push_back(QThread::currentThread());
      if (cameraAnswers_.size() > 1) {
        Cameras next = cameraAnswers_.front();
        cameraAnswers_.pop_front();
        return next;
      }
      return cameraAnswers_.front();
    };
    w.discoverMicrophones = [this] {
      std::lock_guard lock(mutex_);
      return microphones_;
    };
    catalog_ = std::make_unique<SourceCatalog>(std::move(access), std::move(w));
    QObject::connect(catalog_.get(), &SourceCatalog::devicesChanged,
                     [this] { announced_.push_back(namesOf(catalog_->cameras())); });
    return *catalog_;
  }

  // Refreshes and waits until every listing asked for so far is handed back.
  void refreshAndWait(int listings = 1) {
    const int until = handedOver_ + listings;
    for (int i = 0; i < listings; ++i) catalog_->refresh();
    ASSERT_TRUE(waitFor([&] { return handedOver_ >= until; }));
  }

  // The cameras each discovery answers in turn; the last one stays.
  void answerCameras(std::deque<Cameras> answers) {
    std::lock_guard lock(mutex_);
    cameraAnswers_ = std::move(answers);
  }
  void answerMicrophones(std::vector<AudioDevice> microphones) {
    std::lock_guard lock(mutex_);
    microphones_ = std::move(microphones);
  }
  std::vector<QThread*> discoveryThreads() {
    std::lock_guard lock(mutex_);
    return discoveryThreads_;
  }

  StudioSettings settings_;
  std::mutex mutex_;
  std::deque<Cameras> cameraAnswers_{Cameras{}};
  std::vector<AudioDevice> microphones_;
  std::vector<QThread*> discoveryThreads_;
  std::atomic<int> handedOver_{0};
  std::vector<std::vector<QString>> announced_;  // the cameras at each devicesChanged
  std::unique_ptr<SourceCatalog> catalog_;
};

// Two refreshes in a row: the first listing comes back after the second was
// asked for, so it is dropped and only the newest is ever seen.
TEST_F(SourceCatalogTest, AListingOvertakenByANewerRefreshIsNeverPublished) {
  SourceCatalog& catalog = make();
  answerCameras({Cameras{camera("file:desk", "Desk cam")},
                 Cameras{camera("file:desk", "Desk cam"), camera("file:phone", "Phone cam")}});
  refreshAndWait(2);
  drainMainThread();

  const std::vector<QString> newest{QStringLiteral("Desk cam"), QStringLiteral("Phone cam")};
  EXPECT_EQ(namesOf(catalog.cameras()), newest);
  ASSERT_EQ(announced_.size(), 1u) << "the overtaken listing was published";
  EXPECT_EQ(announced_[0], newest);
  ASSERT_EQ(catalog.cameraDevices().size(), 2u);
  EXPECT_EQ(catalog.cameraDevices()[1]->uniqueID(), QStringLiteral("file:phone"));
}

// Each refresh in turn, with whether it announces itself: an equal listing
// stays quiet, a new camera or microphone speaks.
TEST_F(SourceCatalogTest, OnlyAListingThatDiffersAnnouncesItself) {
  struct Step {
    const char* what;
    Cameras cameras;
    std::vector<AudioDevice> microphones;
    bool announced;
  };
  const auto desk = camera("file:desk", "Desk cam");
  const std::vector<Step> steps = {
      {"the first cameras", {desk}, {}, true},
      {"the same again", {desk}, {}, false},
      {"a microphone", {desk}, {{QStringLiteral("usb"), QStringLiteral("USB mic")}}, true},
      {"the camera pulled out", {}, {{QStringLiteral("usb"), QStringLiteral("USB mic")}}, true},
  };
  SourceCatalog& catalog = make();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    answerCameras({step.cameras});
    answerMicrophones(step.microphones);
    const size_t before = announced_.size();
    refreshAndWait();
    EXPECT_EQ(announced_.size() - before, step.announced ? 1u : 0u);
    EXPECT_EQ(catalog.cameras().size(), step.cameras.size());
    ASSERT_EQ(catalog.microphones().size(), step.microphones.size());
    for (size_t i = 0; i < step.microphones.size(); ++i) {
      EXPECT_EQ(catalog.microphones()[i].id, step.microphones[i].uniqueID);
      EXPECT_EQ(catalog.microphones()[i].name, step.microphones[i].localizedName);
    }
  }
}

// Before any listing the capture still needs devices: discovered at once on
// the listing queue and waited for; afterwards the published ones, with no
// discovery of their own.
TEST_F(SourceCatalogTest, CameraDevicesBeforeTheFirstListingAreDiscoveredOnTheListingQueue) {
  SourceCatalog& catalog = make();
  answerCameras({Cameras{camera("file:desk", "Desk cam")}, Cameras{camera("file:phone", "Phone cam")}});
  const Cameras& first = catalog.cameraDevices();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0]->uniqueID(), QStringLiteral("file:desk"));
  ASSERT_EQ(discoveryThreads().size(), 1u);
  EXPECT_NE(discoveryThreads()[0], QCoreApplication::instance()->thread());
  EXPECT_TRUE(catalog.cameras().empty()) << "a discovery for the capture publishes nothing";

  refreshAndWait();
  ASSERT_EQ(catalog.cameraDevices().size(), 1u);
  EXPECT_EQ(catalog.cameraDevices()[0]->uniqueID(), QStringLiteral("file:phone"));
  EXPECT_EQ(discoveryThreads().size(), 2u);
}

}  // namespace
}  // namespace qv::test
