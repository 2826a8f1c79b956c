/*
 * Builds the export dialog around one ExportChoices value. The constructor fills it from the
 * document, and the format menu, the resolution track and the two switches then work on that copy,
 * so nothing picked here changes the document. The document is read only while the sheet is being
 * built; the row labels and the summary line are fixed text afterwards. Export passes the choices
 * and the project name to the exporter callback and then accepts the dialog, while Cancel rejects
 * it without calling the exporter.
 */
#include "app/editorui/ExportSheet.h"

#include "app/controls/AppearanceFollow.h"
#include "app/controls/ControlFont.h"
#include "app/controls/Palette.h"
#include "app/controls/Segmented.h"
#include "app/controls/SwitchRow.h"
#include "editor/EditTimeline.h"
#include "inspector/StageShapeText.h"
#include "platform/Localization.h"
#include "platform/Paths.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace qv {

namespace {

// The order of the menu's rows. An aspect missing here would have no row, and the search for the
// starting row would then find none.
constexpr std::array<StageAspect, 6> allAspects{StageAspect::landscape, StageAspect::portrait,
                                                StageAspect::square,    StageAspect::standard,
                                                StageAspect::standardPortrait, StageAspect::custom};

// Both parts come back untranslated; exportFormatLabel looks up the description and leaves the
// ratio as it is. The custom shape has no fixed ratio, so it yields empty strings, and
// exportFormatLabel deals with it before calling here.
std::pair<const char*, const char*> ratioAndDescription(StageAspect aspect) {
  switch (aspect) {
    case StageAspect::landscape: return {"16:9", QV_TEXT("Widescreen — YouTube, most streams and calls")};
    case StageAspect::portrait: return {"9:16", QV_TEXT("Vertical — Reels, Shorts, TikTok")};
    case StageAspect::square: return {"1:1", QV_TEXT("Square — feeds")};
    case StageAspect::standard: return {"4:3", QV_TEXT("Classic — slides and older displays")};
    case StageAspect::standardPortrait: return {"3:4", QV_TEXT("Tall — Instagram and LinkedIn feed posts")};
    case StageAspect::custom: break;
  }
  return {"", ""};
}

}  // namespace

QString exportFormatLabel(StageAspect aspect, const std::optional<EditDocument>& doc) {
  if (aspect == StageAspect::custom) {
    const double w = doc ? doc->settings.customAspectWidth : 21;
    const double h = doc ? doc->settings.customAspectHeight : 9;
    return localized(localizedFormat(QStringLiteral("Custom (%1$@:%2$@)"), {ratioPartText(w), ratioPartText(h)}));
  }
  const auto [ratio, description] = ratioAndDescription(aspect);
  return localized(localizedFormat(QStringLiteral("%1$@ — %2$@"),
                                   {QString::fromUtf8(ratio), localizedName(QString::fromUtf8(description))}));
}

// Counts what the cuts leave, not the length of the take: kept ranges 0 to 10 and 15 to 20 add up
// to 15. Without a document the length stays 0.
QString exportSummary(const std::optional<EditDocument>& doc, const QString& projectName) {
  double length = 0;
  if (doc)
    for (const TimeRange& kept : keptRanges(*doc)) length += kept.hi - kept.lo;
  // The movie goes to the file-safe folder; the line names that one.
  return localized(localizedFormat(QStringLiteral("MP4 · %1$@ · saved to %2$@/Exports"),
                                   {clockText(length), sanitizedName(projectName)}));
}

ExportChoices initialExportChoices(const std::optional<EditDocument>& doc) {
  ExportChoices c;
  if (!doc) return c;
  c.aspect = doc->settings.aspect;
  c.quality = doc->settings.quality;
  c.burn = doc->showCaptions;
  return c;
}

ExportSheet::ExportSheet(const std::optional<EditDocument>& doc, QString projectName, Exporter exporter,
                         QWidget* parent)
    : QDialog(parent),
      choices_(initialExportChoices(doc)),
      projectName_(std::move(projectName)),
      exporter_(std::move(exporter)),
      format_(new QComboBox(this)) {
  setObjectName(QStringLiteral("exportSheet"));
  setWindowTitle(localized(QStringLiteral("Export")));
  setWindowModality(Qt::WindowModal);
  setFixedWidth(sheetWidth);

  auto* title = new QLabel(localized(QStringLiteral("Export")), this);
  title->setFont(ControlFont{18, QFont::DemiBold}.font());

  // Each row carries its aspect as an int, so the handler below reads the value and doesn't depend
  // on the row's place.
  for (StageAspect a : allAspects) format_->addItem(exportFormatLabel(a, doc), int(a));
  format_->setCurrentIndex(format_->findData(int(choices_.aspect)));
  format_->setToolTip(localized(QStringLiteral("Aspect ratio of the exported video")));
  // Connected after filling and selecting: Qt makes the first row added to an empty menu current,
  // which would otherwise replace the document's aspect with landscape before it is looked up.
  connect(format_, &QComboBox::currentIndexChanged, this,
          [this](int) { choices_.aspect = StageAspect(format_->currentData().toInt()); });
  // The shapes' names are long ("16:9 — Widescreen — YouTube, most streams and
  // calls"): the menu takes the sheet's whole width under its label.
  auto* formatRow = new QVBoxLayout;
  formatRow->setSpacing(4);
  formatRow->addWidget(new QLabel(localized(QStringLiteral("Format")), this));
  formatRow->addWidget(format_);

  // The pair of lambdas reads and writes choices_.quality directly, so the pick is already in
  // place when Export is pressed.
  resolution_ = new Segmented<int64_t>(
      {1080, 2160}, {[this] { return choices_.quality; }, [this](const int64_t& q) { choices_.quality = q; }},
      [](const int64_t& q) { return q == 2160 ? QStringLiteral("4K") : QStringLiteral("1080p"); }, false, 26,
      [](const int64_t&) { return QStringLiteral(QV_TEXT("Output resolution. 4K takes longer and makes bigger files")); },
      this);
  auto* resolutionRow = new QHBoxLayout;
  resolutionRow->addWidget(new QLabel(localized(QStringLiteral("Resolution")), this));
  resolutionRow->addWidget(resolution_, 1);

  burn_ = new SwitchRow(QStringLiteral(QV_TEXT("Burn captions into the video")), Binding<bool>::to(choices_.burn),
                        QStringLiteral(QV_TEXT("Draw captions permanently onto the video frames")), this);
  srt_ = new SwitchRow(QStringLiteral(QV_TEXT("Also save captions as .srt")), Binding<bool>::to(choices_.srt),
                       QStringLiteral(QV_TEXT("Write a separate subtitle file that players and YouTube can load")), this);
  // Disabling the switches doesn't change choices_: without captions the exporter can still get
  // burn or srt as true, so neither flag tells it that captions exist.
  const bool captions = doc && !doc->captions.empty();
  burn_->setEnabled(captions);
  srt_->setEnabled(captions);

  // Uses the member because the parameter was moved from in the initializer list; the same holds
  // for exporter_ below.
  summary_ = new QLabel(exportSummary(doc, projectName_), this);
  summary_->setFont(ControlFont{12}.font());
  keepTones(*summary_, {{QPalette::WindowText, Palette::textSecondary}});

  cancel_ = new QPushButton(localized(QStringLiteral("Cancel")), this);
  cancel_->setToolTip(localized(QStringLiteral("Close without exporting (Esc)")));
  export_ = new QPushButton(localized(QStringLiteral("Export")), this);
  export_->setDefault(true);
  export_->setEnabled(static_cast<bool>(exporter_));
  export_->setToolTip(exporter_ ? localized(QStringLiteral("Render the MP4 into the project's Exports folder (Return)"))
                                : localized(QStringLiteral("Rendering needs the editor's exporter, which this build "
                                                           "doesn't have yet")));
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  connect(export_, &QPushButton::clicked, this, &ExportSheet::exportNow);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cancel_);
  buttons->addWidget(export_);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(24, 24, 24, 24);
  column->setSpacing(16);
  column->addWidget(title);
  column->addLayout(formatRow);
  column->addLayout(resolutionRow);
  column->addWidget(burn_);
  column->addWidget(srt_);
  column->addWidget(summary_);
  column->addLayout(buttons);
}

// The exporter gets references into this sheet, so it must copy whatever it needs after the call
// returns. It runs before accept(), while the sheet is still open, and returns nothing, so the
// sheet closes whatever came of the call. The check matters because calling an empty std::function
// throws.
void ExportSheet::exportNow() {
  if (!exporter_) return;
  exporter_(choices_, projectName_);
  accept();
}

}  // namespace qv
