#pragma once
// What lies behind the stage: the built-in gradients, the user's own (made and
// changed in the gradient editor), wallpapers and pictures, plain colours, and the
// blur. It edits one settings value through a binding, each action one write of
// the whole value, and keeps nothing of the choice itself; its caller calls
// refresh() when the value changes elsewhere. The show-more flags are shared by
// every picker through the user defaults.
//
// Thread: main.

#include "app/controls/Binding.h"
#include "model/StudioSettings.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class QGridLayout;
class QLabel;
class QPushButton;

namespace qv {

class BackdropSwatch;
class ColorDot;
class ColorWell;
class GradientEditor;
class SliderRow;
class WallpaperLibrary;

inline const QString showAllGradientsKey = QStringLiteral("backdrop.showAllGradients");
inline const QString showAllWallpapersKey = QStringLiteral("backdrop.showAllWallpapers");

class BackdropPicker : public QWidget {
 public:
  using ImageChooser = std::function<QString(QWidget* parent)>;

  BackdropPicker(Binding<StudioSettings> settings, WallpaperLibrary& library, QWidget* parent = nullptr);

  // Shows the bound value again (rebuilding the grids only when what they list changed).
  void refresh();
  // Where a picture that arrives after its click (the desktop picture) goes:
  // into the settings as they are then, through `settings`, while `owner`
  // lives; dropped once it is gone. The picker is never reached by it, so it
  // may go meanwhile. Default: the picker's own binding, guarded by the picker.
  void setLateTarget(QObject* owner, Binding<StudioSettings> settings);
  // The open dialog for the choose tile; a test gives its own. Default: a file dialog for images.
  void setImageChooser(ImageChooser chooser) { chooser_ = std::move(chooser); }

  const std::vector<BackdropSwatch*>& builtInTiles() const { return builtIns_; }
  const std::vector<BackdropSwatch*>& userTiles() const { return users_; }
  const std::vector<BackdropSwatch*>& wallpaperTiles() const { return wallpapers_; }
  BackdropSwatch* newGradientTile() const { return newGradient_; }
  BackdropSwatch* desktopTile() const { return desktop_; }
  BackdropSwatch* chooseTile() const { return choose_; }
  const std::vector<ColorDot*>& colorDots() const { return dots_; }
  ColorWell* customColor() const { return customColor_; }
  SliderRow* blurRow() const { return blur_; }
  QPushButton* showMoreGradients() const { return moreGradients_; }
  QPushButton* showMoreWallpapers() const { return moreWallpapers_; }
  QPushButton* editLink() const { return editLink_; }
  GradientEditor* editor() const;

  // The folders whose pictures never enter the recent ones.
  QStringList systemWallpaperFolders() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void write(const std::function<void(StudioSettings&)>& change);
  void rebuildGradients();
  void rebuildWallpapers();
  void openEditor(const CustomGradient& gradient);
  void useDesktopPicture();
  QString gradientsSignature() const;
  QString wallpapersSignature() const;

  Binding<StudioSettings> settings_;
  QPointer<QObject> lateOwner_;
  Binding<StudioSettings> lateSettings_;
  WallpaperLibrary& library_;
  ImageChooser chooser_;
  QWidget* gradientGrids_;
  QWidget* wallpaperGrid_;
  QString shownGradients_;
  QString shownWallpapers_;
  std::vector<BackdropSwatch*> builtIns_;
  std::vector<BackdropSwatch*> users_;
  std::vector<BackdropSwatch*> wallpapers_;
  BackdropSwatch* newGradient_ = nullptr;
  BackdropSwatch* desktop_ = nullptr;
  BackdropSwatch* choose_ = nullptr;
  std::vector<ColorDot*> dots_;
  ColorWell* customColor_ = nullptr;
  SliderRow* blur_ = nullptr;
  QPushButton* moreGradients_ = nullptr;
  QPushButton* moreWallpapers_ = nullptr;
  QPushButton* editLink_ = nullptr;
  QPointer<GradientEditor> editor_;
};

}  // namespace qv
