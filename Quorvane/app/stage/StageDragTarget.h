#pragma once
// What a point of the stage preview lies on: an overlay's box, the resize
// handle of the selected overlay, the camera picture or the screen picture.
// A plain value; two targets are equal when their kind and, for the overlay
// kinds, their id are the same.
//
// Thread: any (a value).

#include <QUuid>

namespace qv {

struct StageDragTarget {
  enum class Kind { overlay, resize, camera, screen };

  Kind kind = Kind::camera;
  QUuid id;  // the overlay's; null for the camera and the screen

  static StageDragTarget overlay(const QUuid& id) { return {Kind::overlay, id}; }
  static StageDragTarget resize(const QUuid& id) { return {Kind::resize, id}; }
  static StageDragTarget camera() { return {Kind::camera, {}}; }
  static StageDragTarget screen() { return {Kind::screen, {}}; }

  bool isOverlayKind() const { return kind == Kind::overlay || kind == Kind::resize; }

  friend bool operator==(const StageDragTarget& a, const StageDragTarget& b) {
    return a.kind == b.kind && (!a.isOverlayKind() || a.id == b.id);
  }
};

}  // namespace qv
