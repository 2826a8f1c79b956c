// The camera's format menus on the Cam & Audio tab of the studio window, picked
// with the pointer as a user picks them: xdotool clicks a menu open on the private
// X server, then clicks an entry of its list. The menus are rebuilt from the very
// choice they announce; the window must live on, show the choice, and the
// settings must keep it.
#include "app_windows/StudioWindowFixture.h"

#include "app/inspector/CameraInspector.h"
#include "app/inspector/CameraPictureControls.h"
#include "capture/FileCamera.h"
#include "capture/V4l2FormatTable.h"
#include "V4l2Fixtures.h"
#include "inspector/InspectorTab.h"
#include "inspector/SectionOpenState.h"
#include "platform/UserDefaults.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QProcess>
#include <QScrollArea>
#include <gtest/gtest.h>

namespace qv {
namespace {

using namespace std::chrono_literals;

// A point on the screen, clicked with the pointer.
bool clickOnScreen(QPoint at) {
  return test::runProgram({QStringLiteral("xdotool"), QStringLiteral("mousemove"), QStringLiteral("--sync"),
                           QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")});
}

class FormatMenuClick : public test::StudioWindowFixture {
 protected:
  // A file camera that offers what a laptop's webcam was recorded offering.
  std::vector<std::shared_ptr<CameraDevice>> cameras() override {
    const QString clip = clipDir_.filePath(QStringLiteral("laptop.mkv"));
    if (!QFile::exists(clip))
      EXPECT_EQ(QProcess::execute(QStringLiteral("ffmpeg"), {"-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                                                             "color=c=green:size=160x120:rate=15", "-t", "1", clip}),
                0);
    return {std::make_shared<FileCamera>(QStringLiteral("file:laptop"), QStringLiteral("Laptop"), clip,
                                         deviceFormats(test::loadFormatTable(QStringLiteral("webcam-laptop"))))};
  }

  // The window open on the Cam & Audio tab, its format menus filled.
  CameraPictureControls* openFormats() {
    UserDefaults::standard().setString(inspectorTabKey, QStringLiteral("Camera"));
    storeSectionOpen(UserDefaults::standard(), QStringLiteral("Camera"), true);
    openMainWindow();
    CameraPictureControls* formats = nullptr;
    test::pollUntil(
        [&] {
          formats = nullptr;
          // Our views carry no meta-object of their own: findChild can't tell them apart.
          for (QWidget* w : window().findChildren<QWidget*>())
            if (auto* f = dynamic_cast<CameraPictureControls*>(w); f && !formats) formats = f;
          return formats && formats->menu(QStringLiteral("Resolution")) && formats->isVisible();
        },
        30s);
    return formats;
  }

  // Opens `title`'s menu with a click, then clicks its `entry`; false when the list never showed.
  bool pick(CameraPictureControls& formats, const QString& title, int entry) {
    QComboBox* box = formats.menu(title);
    if (!box) return false;
    if (auto* scroll = qobject_cast<QScrollArea*>(scrollAreaAround(box))) scroll->ensureWidgetVisible(box);
    test::pollUntil([] { return false; }, 100ms);
    if (!clickOnScreen(box->mapToGlobal(box->rect().center()))) return false;
    QAbstractItemView* list = box->view();
    if (!test::pollUntil([&] { return list->isVisible(); }, 10s)) return false;
    const QRect row = list->visualRect(list->model()->index(entry, 0));
    return clickOnScreen(list->viewport()->mapToGlobal(row.center()));
  }

  static QWidget* scrollAreaAround(QWidget* w) {
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
      if (qobject_cast<QScrollArea*>(p)) return p;
    return nullptr;
  }

  CameraFormatChoice stored() {
    const auto& choices = engine().settings().cameraFormatChoices;
    const auto found = choices.find(QStringLiteral("file:laptop"));
    return found == choices.end() ? CameraFormatChoice{} : found->second;
  }

  QTemporaryDir clipDir_;
};

TEST_F(FormatMenuClick, EachMenuPickedWithThePointerKeepsTheWindowAndTheChoice) {
  CameraPictureControls* formats = openFormats();
  ASSERT_NE(formats, nullptr) << "no format menus on the Cam & Audio tab";

  // The largest 16:9 size, the last entry of the sizes.
  const int sizes = formats->menu(QStringLiteral("Resolution"))->count();
  ASSERT_TRUE(pick(*formats, QStringLiteral("Resolution"), sizes - 1));
  EXPECT_TRUE(test::pollUntil([&] { return stored().longSide == 1280; }, 10s)) << "the size wasn't kept";
  ASSERT_TRUE(test::pollUntil([&] { return formats->menu(QStringLiteral("Resolution")) &&
                                           formats->menu(QStringLiteral("Resolution"))->isVisible(); }));
  EXPECT_EQ(formats->menu(QStringLiteral("Resolution"))->currentText(), QString::fromUtf8("1280 \u00D7 720"));

  // 4:3, the third entry of the shapes: the sizes offered are made again from it.
  ASSERT_TRUE(pick(*formats, QStringLiteral("Picture shape"), 2));
  EXPECT_TRUE(test::pollUntil([&] { return stored().shape == QStringLiteral("4:3"); }, 10s)) << "the shape wasn't kept";
  ASSERT_TRUE(test::pollUntil([&] { return formats->menu(QStringLiteral("Picture shape")) &&
                                           formats->menu(QStringLiteral("Picture shape"))->isVisible(); }));
  EXPECT_EQ(formats->menu(QStringLiteral("Picture shape"))->currentText(), QStringLiteral("4:3"));
  EXPECT_EQ(formats->menu(QStringLiteral("Resolution"))->currentText(), QString::fromUtf8("640 \u00D7 480"));

  // Back to the shape the camera picks itself, the first entry.
  ASSERT_TRUE(pick(*formats, QStringLiteral("Picture shape"), 0));
  EXPECT_TRUE(test::pollUntil([&] { return !stored().shape; }, 10s)) << "Automatic wasn't kept";
  EXPECT_TRUE(window().isVisible());
}

}  // namespace
}  // namespace qv
