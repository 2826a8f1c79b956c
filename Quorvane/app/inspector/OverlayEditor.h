#pragma once
// The editor of the selected overlay, below the lists of the Overlays tab: one
// section titled "Selected: <kind>" with the kind's controls (the words, font
// and box of a text; the outline of a shape; the file of a picture or video)
// and those all kinds share (size, opacity, rotation, centring, order, delete,
// every scene). Every keystroke and slider step is one edit of the stage
// document. Controls read the document's current overlay, else the copy the
// editor was made with (the overlay was removed meanwhile: edits then change
// nothing).
//
// The editor is made once per selected overlay and refreshed in place after
// each commit, so the text field keeps its focus and cursor while the user types.
//
// Thread: main.

#include "app/controls/Binding.h"
#include "media/AnimatedImageCheck.h"
#include "model/StageOverlay.h"

#include <QWidget>

#include <functional>
#include <map>
#include <memory>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

namespace qv {

class ElidedLabel;
class InspectorSection;
class OverlayFileChooser;
class StageDocument;

// What an overlay's editor asks of the live studio, where the renderer measures
// what is drawn and plays the videos.
struct OverlayActions {
  // Centres the overlay's drawn box on the stage.
  std::function<void(QUuid)> center;
  // Plays a video overlay's file again from its start.
  std::function<void(QUuid)> restartVideo;
};

class OverlayEditor : public QWidget {
 public:
  // `animated` tells whether a picture file is animated (the form's, kept across editors).
  OverlayEditor(StageDocument& document, OverlayActions actions, StageOverlay overlay, std::shared_ptr<OverlayFileChooser> chooser,
                std::shared_ptr<AnimatedImageCheck> animated, QWidget* parent = nullptr);

  QUuid id() const { return copy_.id; }
  OverlayKind kind() const { return copy_.kind; }
  InspectorSection* section() const { return section_; }
  // A control by its title ("Size", "Box color", "Loop animation", "Name", "Text", "file" …).
  QWidget* row(const QString& title) const;
  QPushButton* button(const QString& title) const;
  QPlainTextEdit* textEditor() const { return text_; }
  QLineEdit* nameField() const { return name_; }
  ElidedLabel* fileName() const { return file_; }

  // Shows the document's current overlay: which rows are present, the texts of
  // the fields the user isn't typing in, and a repaint of every bound control.
  void refresh();

 private:
  // The overlay as the document holds it now, else the editor's copy.
  StageOverlay current() const;
  // A plain field: read from current(), each write one update of the document.
  template <typename Value>
  Binding<Value> field(Value StageOverlay::* member) {
    return {[this, member] { return current().*member; },
            [this, member](const Value& v) { edit([member, v](StageOverlay& o) { o.*member = v; }); }};
  }
  Binding<uint32_t> colour(uint32_t StageOverlay::* member);
  void edit(const std::function<void(StageOverlay&)>& change);

  QWidget* makeContent();
  void addNameField(QVBoxLayout* column);
  void addTextSection(QVBoxLayout* column);
  void addShapeSection(QVBoxLayout* column);
  void addImageSection(QVBoxLayout* column);
  void addVideoSection(QVBoxLayout* column);
  void addFileRow(QVBoxLayout* column);
  void addSharedRows(QVBoxLayout* column);
  QWidget* titledWell(const QString& title, const QString& help, uint32_t StageOverlay::* member);
  QPushButton* addButton(const QString& title, const QString& help, QWidget* parent);
  void replaceFile();
  void keep(const QString& title, QWidget* row);

  StageDocument& document_;
  OverlayActions actions_;
  StageOverlay copy_;
  std::shared_ptr<OverlayFileChooser> chooser_;
  InspectorSection* section_ = nullptr;
  QPlainTextEdit* text_ = nullptr;
  QLineEdit* name_ = nullptr;
  ElidedLabel* file_ = nullptr;
  std::map<QString, QWidget*> rows_;
  std::map<QString, QPushButton*> buttons_;
  std::shared_ptr<AnimatedImageCheck> animated_;
};

}  // namespace qv
