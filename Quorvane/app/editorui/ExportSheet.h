#pragma once
// The sheet in which the user picks how the open take is rendered: the frame
// format, the resolution, burnt-in captions and a SubRip file beside the
// movie. It says where the movie goes and how long it runs, hands the choices
// to the exporter and closes; progress and errors show elsewhere. Window-modal
// over the editor; Return exports, Esc cancels. Without an exporter the Export
// button is off and says why.
//
// Thread: main.

#include "model/StageLayout.h"
#include "takes/EditDocument.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;

namespace qv {

class SegmentedTrack;
class SwitchRow;

struct ExportChoices {
  StageAspect aspect = StageAspect::landscape;
  int64_t quality = 1080;
  bool burn = false;
  bool srt = true;
  friend bool operator==(const ExportChoices&, const ExportChoices&) = default;
};

// The format menu's row for `aspect`; the custom row names the document's
// ratio (21:9 without a document).
QString exportFormatLabel(StageAspect aspect, const std::optional<EditDocument>& doc);
// The summary line: the edited length and the project's file-safe name.
QString exportSummary(const std::optional<EditDocument>& doc, const QString& projectName);
// What the sheet starts from: the document's aspect, quality and caption
// burning (the defaults without one); the SubRip file always on.
ExportChoices initialExportChoices(const std::optional<EditDocument>& doc);

class ExportSheet : public QDialog {
  Q_OBJECT
 public:
  static constexpr int sheetWidth = 420;
  using Exporter = std::function<void(const ExportChoices& choices, const QString& projectName)>;

  // `exporter` empty: nothing can export yet and the button says so.
  ExportSheet(const std::optional<EditDocument>& doc, QString projectName, Exporter exporter,
              QWidget* parent = nullptr);

  const ExportChoices& choices() const { return choices_; }
  QComboBox* formatMenu() const { return format_; }
  SegmentedTrack* resolution() const { return resolution_; }
  SwitchRow* burnSwitch() const { return burn_; }
  SwitchRow* srtSwitch() const { return srt_; }
  QLabel* summary() const { return summary_; }
  QPushButton* exportButton() const { return export_; }
  QPushButton* cancelButton() const { return cancel_; }

 private:
  void exportNow();

  ExportChoices choices_;
  QString projectName_;
  Exporter exporter_;
  QComboBox* format_;
  SegmentedTrack* resolution_;
  SwitchRow* burn_;
  SwitchRow* srt_;
  QLabel* summary_;
  QPushButton* cancel_;
  QPushButton* export_;
};

}  // namespace qv
