// The inspector's Scene and Overlays forms over a stage document alone, without an
// engine: a user's press on a control is one commit of the document, the
// document's undo brings the control back, and a change made elsewhere repaints
// it. The live side is plain values the test sets and announces itself, and the
// live work the forms ask for goes to recorders.
#include "app/controls/InspectorSection.h"
#include "app/controls/LiveSide.h"
#include "app/controls/SliderRow.h"
#include "app/controls/SwitchRow.h"
#include "app/inspector/AddButton.h"
#include "app/inspector/LayoutInspector.h"
#include "app/inspector/OverlayEditor.h"
#include "app/inspector/OverlayInspector.h"
#include "app/inspector/LayoutTile.h"
#include "inspector/ValueTexts.h"
#include "model/StageDocument.h"
#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace qv {
namespace {

template <typename T>
T* childNamed(QWidget* parent, const QString& accessibleName) {
  for (QWidget* child : parent->findChildren<QWidget*>())
    if (auto* t = dynamic_cast<T*>(child); t && child->accessibleName() == accessibleName) return t;
  return nullptr;
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return false;
  }
};

class DocumentForms : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    UserDefaults::setStandardPath(dir_.filePath(QStringLiteral("defaults.conf")));
    ASSERT_FALSE(document_.addScene(QStringLiteral("Talk")).isNull());
    LiveSide::Readers readers;
    readers.layout = [this] { return layout_; };
    live_ = std::make_unique<LiveSide>(readers);
    form_ = std::make_unique<LayoutInspector>(document_, *live_, [this] { ++resets_; });
    form_->resize(292, 900);
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
  }

  // Paints `widget` receives while `change` runs and the event loop catches up.
  int paintsDuring(QWidget* widget, const std::function<void()>& change) {
    QCoreApplication::processEvents();
    PaintCounter counter(widget);
    change();
    for (int i = 0; i < 5 && counter.count == 0; ++i) QTest::qWait(20);
    return counter.count;
  }

  QTemporaryDir dir_;
  StageDocument document_;
  StageScene layout_ = StageScene::screenAndCamera;
  int resets_ = 0;
  std::unique_ptr<LiveSide> live_;
  std::unique_ptr<LayoutInspector> form_;
};

TEST_F(DocumentForms, ASliderPressIsOneCommitThatUndoTakesBackOnTheSlider) {
  InspectorSection* motion = form_->section(QStringLiteral("Motion"));
  ASSERT_NE(motion, nullptr);
  if (!motion->isOpen()) QTest::mouseClick(motion->header(), Qt::LeftButton);
  auto* slider = childNamed<SliderRow>(form_.get(), QStringLiteral("Transitions"));
  ASSERT_NE(slider, nullptr);
  ASSERT_TRUE(slider->isVisible());
  const double before = document_.settings().transitionDuration;
  ASSERT_GT(std::abs(before - 1.0), 0.1);

  QSignalSpy commits(&document_, &StageDocument::changed);
  QTest::mouseClick(slider, Qt::LeftButton, {}, slider->pointFor(1.0).toPoint());
  EXPECT_EQ(commits.count(), 1);
  EXPECT_NEAR(document_.settings().transitionDuration, 1.0, 0.03);
  EXPECT_EQ(slider->accessibleValueText(), secondsText(document_.settings().transitionDuration));

  EXPECT_GT(paintsDuring(slider, [&] { ASSERT_TRUE(document_.undo()); }), 0);
  EXPECT_DOUBLE_EQ(document_.settings().transitionDuration, before);
  EXPECT_EQ(slider->accessibleValueText(), secondsText(before));
  EXPECT_EQ(slider->knobCentre(), slider->pointFor(before));

  // A change from elsewhere (a preset, the engine) shows on the slider too.
  EXPECT_GT(paintsDuring(slider,
                         [&] { document_.edit(QStringLiteral("elsewhere"), [](StudioSettings& s) { s.transitionDuration = 0.3; }); }),
            0);
  EXPECT_EQ(slider->accessibleValueText(), secondsText(0.3));
  EXPECT_EQ(slider->knobCentre(), slider->pointFor(0.3));
}

TEST_F(DocumentForms, TheLayoutGroupFollowsTheLiveLayoutAndItsSwitchWritesTheDocument) {
  EXPECT_EQ(form_->shownLayout(), StageScene::screenAndCamera);
  EXPECT_EQ(childNamed<SwitchRow>(form_.get(), QStringLiteral("Name card")), nullptr);

  // The live side puts the camera alone on stage: its group, with the name card's switch.
  layout_ = StageScene::cameraOnly;
  emit live_->changed();
  EXPECT_EQ(form_->shownLayout(), StageScene::cameraOnly);
  auto* nameCard = childNamed<SwitchRow>(form_.get(), QStringLiteral("Name card"));
  ASSERT_NE(nameCard, nullptr);
  const bool before = document_.settings().showLowerThird;
  ASSERT_EQ(nameCard->accessibleChecked(), before);

  QSignalSpy commits(&document_, &StageDocument::changed);
  QTest::mouseClick(nameCard, Qt::LeftButton, {}, nameCard->switchRect().center().toPoint());
  EXPECT_EQ(commits.count(), 1);
  EXPECT_EQ(document_.settings().showLowerThird, !before);
  EXPECT_EQ(nameCard->accessibleChecked(), !before);

  EXPECT_GT(paintsDuring(nameCard, [&] { ASSERT_TRUE(document_.undo()); }), 0);
  EXPECT_EQ(document_.settings().showLowerThird, before);
  EXPECT_EQ(nameCard->accessibleChecked(), before);
  EXPECT_GT(paintsDuring(nameCard, [&] { ASSERT_TRUE(document_.redo()); }), 0);
  EXPECT_EQ(nameCard->accessibleChecked(), !before);
}

TEST_F(DocumentForms, ATileAppliesItsLayoutToTheDocumentAndTheResetIsTheOwnersOperation) {
  LayoutTile* sideBySide = nullptr;
  for (LayoutTile* tile : form_->tiles())
    if (tile->scene() == StageScene::sideBySide) sideBySide = tile;
  ASSERT_NE(sideBySide, nullptr);
  const QUuid active = *document_.settings().activeSceneID;
  QSignalSpy commits(&document_, &StageDocument::changed);
  QTest::mouseClick(sideBySide, Qt::LeftButton);
  EXPECT_EQ(commits.count(), 1);
  const auto index = document_.settings().activeSceneIndex();
  ASSERT_TRUE(index.has_value());
  EXPECT_EQ(document_.settings().scenes[*index].id, active);
  EXPECT_EQ(document_.settings().scenes[*index].base, StageScene::sideBySide);
  ASSERT_TRUE(document_.undo());
  EXPECT_EQ(document_.settings().scenes[*document_.settings().activeSceneIndex()].base, StageScene::screenAndCamera);

  // Dragged positions show the reset row; its button runs what the owner handed in.
  document_.setShifts({0.1, 0.0}, {0.0, 0.0});
  ASSERT_FALSE(form_->resetPositionsButton()->isHidden());
  QTest::mouseClick(form_->resetPositionsButton(), Qt::LeftButton);
  EXPECT_EQ(resets_, 1);
}

TEST_F(DocumentForms, TheOverlaysFormFollowsTheSelectionAndHandsTheLiveWorkToItsOwner) {
  std::vector<QUuid> centred;
  OverlayInspector overlays(document_, *live_, {[&](QUuid id) { centred.push_back(id); }, {}});
  overlays.resize(292, 1600);
  overlays.show();
  AddButton* shape = overlays.addButton(QStringLiteral("Shape"));
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(overlays.editor(), nullptr);

  QTest::mouseClick(shape, Qt::LeftButton);
  ASSERT_EQ(document_.settings().overlays.size(), 1u);
  const QUuid id = document_.settings().overlays.front().id;
  EXPECT_EQ(document_.selectedOverlayID(), id);
  ASSERT_NE(overlays.editor(), nullptr);
  EXPECT_EQ(overlays.editor()->id(), id);

  QPushButton* center = overlays.editor()->button(QStringLiteral("Center"));
  ASSERT_NE(center, nullptr);
  QTest::mouseClick(center, Qt::LeftButton);
  EXPECT_EQ(centred, std::vector<QUuid>{id});

  // Clearing the selection elsewhere (the stage) closes the editor; choosing it again opens it.
  document_.setSelectedOverlayID(std::nullopt);
  EXPECT_EQ(overlays.editor(), nullptr);
  document_.setSelectedOverlayID(id);
  ASSERT_NE(overlays.editor(), nullptr);
  // The document's undo takes the overlay away, and its editor with it.
  ASSERT_TRUE(document_.undo());
  EXPECT_TRUE(document_.settings().overlays.empty());
  EXPECT_EQ(overlays.editor(), nullptr);
}

}  // namespace
}  // namespace qv
