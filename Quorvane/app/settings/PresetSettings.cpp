/*
 * Lays out four groups of settings and connects them by two routes. Accent color, away message and
 * performance overlay write through document bindings and are told to show their values again when
 * the document reports a change; preset import goes through the project control, and export writes
 * the document's settings straight to a file. The export and import handlers only settle on a
 * path, from an injected chooser or a file dialog; exportTo and importFrom then do the work and
 * put a failed write or read on the live side's error line.
 */
#include "app/settings/PresetSettings.h"

#include "app/controls/ColorWell.h"
#include "app/controls/DesktopOpen.h"
#include "app/controls/InlineRow.h"
#include "app/controls/LabeledField.h"
#include "app/controls/LiteralText.h"
#include "app/controls/SwitchRow.h"
#include "app/controls/DocumentBinding.h"
#include "app/controls/LiveSide.h"
#include "app/settings/PresetLibrary.h"
#include "app/settings/SettingsGroup.h"
#include "app/shell/Diagnostics.h"
#include "engine/ProjectControl.h"
#include "platform/AtomicFile.h"
#include "platform/Localization.h"
#include "takes/Presets.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace qv {
namespace {

// Both texts are looked up for translation here, so callers pass the source wording; literalText
// is applied to the title only after translation.
QPushButton* smallButton(const QString& title, const QString& help, QWidget* parent) {
  auto* button = new QPushButton(literalText(localized(title)), parent);
  button->setToolTip(localized(help));
  return button;
}

}  // namespace

// Three pointers of the environment, document, live and projects, are dereferenced without a check
// and must be set; openURL may be empty, and the library then gets an empty opener.
PresetSettings::PresetSettings(const SettingsEnvironment& environment, QWidget* parent)
    : QWidget(parent),
      document_(*environment.document),
      live_(*environment.live),
      projects_(*environment.projects),
      bind_(document_, QV_TEXT("Change Settings")),
      environment_(environment),
      library_(new PresetLibrary(projects_, live_, environment.openURL ? [open = environment.openURL](const QUrl& u) { open(u); }
                                                              : std::function<void(const QUrl&)>{},
                                 this)) {
  QVBoxLayout* page = makePageColumn(this);
  page->addWidget(library_);

  auto* share = new SettingsGroup(QStringLiteral(QV_TEXT("Share")),
                                  QStringLiteral(QV_TEXT("Exported presets leave out every device, so they work on any "
                                                 "computer. Images and videos in overlays are linked by file location.")),
                                  this);
  auto* buttons = new QWidget(share);
  auto* row = new QHBoxLayout(buttons);
  row->setContentsMargins(0, 0, 0, 0);
  export_ = smallButton(QString::fromUtf8("Export current setup…"),
                        QStringLiteral(QV_TEXT("Save all scenes and the look to a .qvPreset file you can share or back up")),
                        buttons);
  import_ = smallButton(QString::fromUtf8("Import…"),
                        QStringLiteral(QV_TEXT("Load a .qvPreset file. Your current setup is autosaved first.")), buttons);
  row->addWidget(export_);
  row->addWidget(import_);
  row->addStretch(1);
  share->addRow(buttons);
  connect(export_, &QPushButton::clicked, this, &PresetSettings::exportCurrent);
  connect(import_, &QPushButton::clicked, this, &PresetSettings::importChosen);
  page->addWidget(share);

  auto* brand = new SettingsGroup(QStringLiteral(QV_TEXT("Brand")), std::nullopt, this);
  accent_ = new ColorWell(bind_.field(&StudioSettings::accentHex), ColorWell::Conversion::truncated, brand);
  accent_->setToolTip(localized(QStringLiteral("Brand color used for name cards and other overlays")));
  brand->addRow(new InlineRow(QStringLiteral(QV_TEXT("Accent color")), std::nullopt, accent_, brand));
  // The Away scene's text whichever scene is current: every scene shows it.
  away_ = new LabeledField(QStringLiteral(QV_TEXT("Away message")),
                           showingName(bind_.everyScene(&StudioSettings::awayMessage,
                                                  &StudioSettings::setAwayMessageInAllScenes)),
                           QStringLiteral(QV_TEXT("Back in a few minutes")),
                           QStringLiteral(QV_TEXT("Text shown on the Away scene while you step out")), brand);
  brand->addRow(away_);
  page->addWidget(brand);

  auto* diagnostics = new SettingsGroup(QStringLiteral(QV_TEXT("Diagnostics")), std::nullopt, this);
  performance_ = new SwitchRow(QStringLiteral(QV_TEXT("Performance overlay")),
                               bind_.field(&StudioSettings::showPerformanceHUD),
                               QStringLiteral(QV_TEXT("Show frame rate and timing over the preview. Never recorded")), diagnostics);
  diagnostics->addRow(performance_);
  showFolder_ = smallButton(QStringLiteral(QV_TEXT("Show folder")), QStringLiteral(QV_TEXT("Open the folder with crash and diagnostic logs")),
                            diagnostics);
  // The folder is worked out at each click, and an injected openURL takes precedence over the
  // desktop's opener.
  connect(showFolder_, &QPushButton::clicked, this, [this] {
    const QUrl folder = QUrl::fromLocalFile(diagnosticsFolder());
    if (environment_.openURL)
      environment_.openURL(folder);
    else
      openOnDesktop(folder, this);
  });
  diagnostics->addRow(new InlineRow(QStringLiteral(QV_TEXT("Crash reports")), std::nullopt, showFolder_, diagnostics));
  page->addWidget(diagnostics);
  page->addStretch(1);
  // The values can change without these controls being touched, for example when a preset is
  // loaded, so each is told to show the document's value again.
  connect(&document_, &StageDocument::changed, this, [this] {
    away_->refresh();
    accent_->update();
    performance_->update();
  });
}

void PresetSettings::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Puts the cursor in the name field each time the page shows, so a preset can be named without a
  // click first.
  library_->nameField()->setFocus();
}

// The result is read the other way round from a success flag: nullopt means the file was written,
// a text is the reason it was not.
std::optional<QString> PresetSettings::exportTo(const QString& path) {
  QString why;
  if (writeFileAtomically(path, document_.settings().presetData(true), &why)) return std::nullopt;
  live_.showError(localized(QStringLiteral("Couldn't export the preset: ")) + why);
  return why;
}

void PresetSettings::importFrom(const QString& path) {
  // Only the last suffix is removed, so "Show.v2.qvPreset" gives the name "Show.v2".
  const QString name = QFileInfo(path).completeBaseName();
  const std::optional<QByteArray> bytes = readPresetFile(path);
  // Returning here keeps an unreadable file from touching the current setup.
  if (!bytes) {
    live_.showError(localizedFormat(QString::fromUtf8("Couldn't open the preset “%@”."), {name}));
    return;
  }
  projects_.loadPreset(*bytes, name, true);
}

void PresetSettings::exportCurrent() {
  // A project named "Demo" is proposed as "Demo.qvPreset".
  const QString proposed = projects_.projectName() + QStringLiteral(".qvPreset");
  // Stays empty when the user cancels the dialog, and then nothing is written or reported.
  std::optional<QString> path;
  if (environment_.chooseExportFile) {
    path = environment_.chooseExportFile(proposed);
  } else {
    const QString start = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(proposed);
    const QString chosen =
        QFileDialog::getSaveFileName(this, localized(QString::fromUtf8("Export current setup…")), start);
    // A cancelled dialog returns an empty string, which is turned into no path so both routes end
    // in the same test.
    if (!chosen.isEmpty()) path = chosen;
  }
  // The returned reason is dropped, as exportTo has already shown it.
  if (path) exportTo(*path);
}

void PresetSettings::importChosen() {
  std::optional<QString> path;
  if (environment_.chooseImportFile) {
    path = environment_.chooseImportFile();
  } else {
    // The filter also offers all files, so the suffix proves nothing about the content; importFrom
    // takes whatever was picked.
    const QString chosen = QFileDialog::getOpenFileName(this, localized(QString::fromUtf8("Import…")), QString(),
                                                        localized(QStringLiteral("Presets (*.qvPreset);;All files (*)")));
    if (!chosen.isEmpty()) path = chosen;
  }
  if (path) importFrom(*path);
}

}  // namespace qv
