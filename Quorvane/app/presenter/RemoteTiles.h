#pragma once
// The remote's drawn parts: its colours, its buttons (a rounded or round face
// with a title or a symbol, dimmed while pressed), the card's scene tile (a
// sketch of the scene's layout over its name and number) and the pill's
// numbered scene chip. Tiles and chips mark the scene on stage; the whole tile
// takes the click, its transparent parts too.
//
// Thread: main.

#include "app/controls/Palette.h"
#include "presenter/RemoteFace.h"

#include <QAbstractButton>

#include <optional>

namespace qv::RemoteColours {

inline constexpr DynamicColor panel = Palette::surface;
inline constexpr DynamicColor border = Palette::dynamic(0x0B1020, 0.15, 0xFFFFFF, 0.10);
inline constexpr DynamicColor band = Palette::sunken;
inline constexpr DynamicColor text = Palette::textPrimary;
inline constexpr DynamicColor muted = Palette::textSecondary;
inline constexpr DynamicColor raised = Palette::elevated;
inline constexpr DynamicColor activeFill = Palette::control;
inline constexpr DynamicColor activeStroke = Palette::dynamic(0x0B1020, 0.33, 0xFFFFFF, 0.22);
inline constexpr DynamicColor faintStroke = Palette::line;
inline constexpr DynamicColor divider = Palette::dynamic(0x0B1020, 0.18, 0xFFFFFF, 0.12);

}  // namespace qv::RemoteColours

namespace qv {

class RemoteButton : public QAbstractButton {
 public:
  struct Look {
    DynamicColor fill;
    double fillOpacity = 1;
    DynamicColor ink;
    std::optional<DynamicColor> stroke;
    double strokeOpacity = 1;
    double radius = 10;  // < 0: round
  };
  static constexpr int faceHeight = 44;

  // A title, or with an empty title the symbol.
  RemoteButton(const QString& title, const QString& symbol, Look look, QWidget* parent);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString symbol_;
  Look look_;
};

class RemoteSceneTile : public QAbstractButton {
 public:
  static constexpr int inset = 9;
  static constexpr int thumbnailHeight = 44;

  RemoteSceneTile(RemoteFace::Scene scene, QWidget* parent);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return {60, sizeHint().height()}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  RemoteFace::Scene scene_;
};

class RemoteSceneChip : public QAbstractButton {
 public:
  static constexpr int side = 36;

  RemoteSceneChip(RemoteFace::Scene scene, QWidget* parent);
  QSize sizeHint() const override { return {side, side}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  RemoteFace::Scene scene_;
};

}  // namespace qv
