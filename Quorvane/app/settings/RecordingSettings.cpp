/*
 * Builds a settings page from three cards and keeps it in step with the document and the live
 * side. The constructor builds the format, audio and files cards in that order, and the two
 * builders keep the widgets that refresh() touches later. User input goes through the bindings to
 * the document; changes of the document or the live side come back through refresh(), which locks
 * the format card during a recording and repaints the controls.
 */
#include "app/settings/RecordingSettings.h"

#include "app/controls/AppearanceFollow.h"
#include "app/controls/ControlFont.h"
#include "app/controls/DesktopOpen.h"
#include "app/controls/InlineRow.h"
#include "app/controls/Palette.h"
#include "app/controls/Segmented.h"
#include "app/controls/SwitchRow.h"
#include "app/pickers/AspectPicker.h"
#include "app/controls/DocumentBinding.h"
#include "app/controls/LiveSide.h"
#include "app/settings/SettingsGroup.h"
#include "platform/HomePath.h"
#include "platform/Localization.h"
#include "platform/Paths.h"

#include <QDir>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {
namespace {

// Shared by the resolution and frame rate choices, so both tracks are equally wide whatever their
// labels say.
constexpr int choiceWidth = 170;

// `label` and `help` turn an option's stored number into its text and its hover help, so the
// options themselves stay plain values of the document.
Segmented<int64_t>* makeChoice(std::vector<int64_t> options, Binding<int64_t> binding,
                               std::function<QString(const int64_t&)> label,
                               std::function<QString(const int64_t&)> help, QWidget* parent) {
  auto* choice = new Segmented<int64_t>(std::move(options), std::move(binding), std::move(label), false, 24,
                                        std::move(help), parent);
  choice->setFixedWidth(choiceWidth);
  return choice;
}

}  // namespace

QString recordingsFolderTitle() { return tildeHomePath(projectsFolder()); }

// The environment's document and live side must be set and must outlive the page: both are
// dereferenced here and kept as references. bind_ is built from document_, so document_ has to
// stay declared before it.
RecordingSettings::RecordingSettings(const SettingsEnvironment& environment, QWidget* parent)
    : QWidget(parent), environment_(environment),
      document_(*environment.document),
      live_(*environment.live),
      bind_(document_, QV_TEXT("Change Settings")) {
  // Installs the page's layout, which buildFiles() later fetches through layout(); it must
  // therefore run before that call.
  QVBoxLayout* column = makePageColumn(this);
  buildFormat();
  column->addWidget(format_);
  auto* audio = new SettingsGroup(QStringLiteral(QV_TEXT("Audio")), std::nullopt, this);
  // This binding takes a separate writer beside the member it reads, unlike the format controls,
  // which bind a single field each.
  audio->addRow(new SwitchRow(QStringLiteral(QV_TEXT("Record system audio")),
                              bind_.everyScene(&StudioSettings::captureSystemAudio,
                                               &StudioSettings::setSystemAudioInAllScenes),
                              QStringLiteral(QV_TEXT("Also record sounds playing on your computer, like videos and app alerts"))));
  column->addWidget(audio);
  buildFiles();
  connect(&live_, &LiveSide::changed, this, &RecordingSettings::refresh);
  connect(&document_, &StageDocument::changed, this, &RecordingSettings::refresh);
  // The first refresh gives the "Saved to" button its text, which buildFiles() leaves empty. It
  // has to follow both builders, because it dereferences the widgets they create.
  refresh();
}

void RecordingSettings::buildFormat() {
  format_ = new SettingsGroup(QStringLiteral("Format"), std::nullopt, this);
  // The options are the numbers stored in `quality`. The texts test for 2160 alone, so 2160 reads
  // "4K" and 1080 takes the other branch, "1080p".
  auto* resolution = makeChoice(
      {1080, 2160}, bind_.field(&StudioSettings::quality),
      [](const int64_t& q) { return localized(q == 2160 ? QStringLiteral("4K") : QStringLiteral("1080p")); },
      [](const int64_t& q) {
        return localized(q == 2160 ? QStringLiteral("Record in 4K: sharpest, but bigger files and more work for your computer")
                                   : QStringLiteral("Record in 1080p: great quality, smaller files"));
      },
      format_);
  resolution_ = resolution;
  format_->addRow(new InlineRow(QStringLiteral("Resolution"), std::nullopt, resolution));
  auto* rate = makeChoice(
      {30, 60}, bind_.field(&StudioSettings::fps),
      [](const int64_t& f) { return localizedFormat(QStringLiteral("%1$@ fps"), {QString::number(f)}); },
      [](const int64_t& f) {
        return localized(f == 60 ? QStringLiteral("60 frames per second: smoother motion, bigger files")
                                 : QStringLiteral("30 frames per second: standard for talks and calls"));
      },
      format_);
  frameRate_ = rate;
  format_->addRow(new InlineRow(QStringLiteral(QV_TEXT("Frame rate")), std::nullopt, rate));
  // A shape is spread over three fields, the aspect and a custom width and height, so the picker
  // gets a binding for each.
  shape_ = new AspectPicker(bind_.field(&StudioSettings::aspect),
                                 bind_.field(&StudioSettings::customAspectWidth),
                                 bind_.field(&StudioSettings::customAspectHeight), 24);
  format_->addRow(new InlineRow(QStringLiteral(QV_TEXT("Shape")), std::nullopt, shape_));
}

void RecordingSettings::buildFiles() {
  auto* files = new SettingsGroup(QStringLiteral(QV_TEXT("Files")),
                                  QStringLiteral(QV_TEXT("Each take keeps screen, camera and audio as separate tracks, so you "
                                                 "can re-edit later.")),
                                  this);
  savedTo_ = new QPushButton;
  savedTo_->setFlat(true);
  savedTo_->setCursor(Qt::PointingHandCursor);
  savedTo_->setFont(ControlFont{12}.font());
  savedTo_->setToolTip(localized(QStringLiteral("Open the recordings folder in the file manager")));
  // The link's ink through the palette: a colour in the style sheet is fixed when set.
  savedTo_->setStyleSheet(QStringLiteral("QPushButton { border: none; text-align: right; }"));
  keepTones(*savedTo_, {{QPalette::ButtonText, Palette::accent}});
  connect(savedTo_, &QPushButton::clicked, this, &RecordingSettings::openRecordingsFolder);
  files->addRow(new InlineRow(QStringLiteral(QV_TEXT("Saved to")), std::nullopt, savedTo_));
  layout()->addWidget(files);
}

// The folder is made before it is opened, as it may not exist yet; mkpath also creates missing
// parents and accepts a folder that is already there.
void RecordingSettings::openRecordingsFolder() {
  const QString folder = projectsFolder();
  // A failure to make it is not reported: the opener is asked all the same.
  QDir().mkpath(folder);
  // fromLocalFile keeps a "#" or "%" in the path part of the file name instead of reading it as
  // URL syntax.
  const QUrl url = QUrl::fromLocalFile(folder);
  if (environment_.openURL) {
    environment_.openURL(url);
  } else {
    openOnDesktop(url, this);
  }
}

// Runs on each change of the document, so it must not write to the document itself, or it would
// set itself off again.
void RecordingSettings::refresh() {
  const bool recording = live_.isRecording();
  // Disabling the card reaches the rows inside it, while the footer, a child of the group and not
  // of the card, stays enabled to explain why.
  format_->card()->setEnabled(!recording);
  format_->setFooter(recording ? std::optional<QString>(QStringLiteral(QV_TEXT("Stop recording to change the format.")))
                               : std::nullopt);
  shape_->refresh();
  // Shown verbatim: a path is no translation key (nor a mnemonic).
  savedTo_->setText(recordingsFolderTitle().replace(QLatin1Char('&'), QStringLiteral("&&")));
  // The search covers nested children too, and update() merely queues a paint, so several changes
  // in a row merge into one repaint.
  for (QWidget* child : findChildren<QWidget*>()) child->update();
}

}  // namespace qv
