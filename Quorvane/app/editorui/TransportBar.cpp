/*
 * Shows the editor model's state as one row of controls and turns clicks into calls on the model,
 * its transport, exports and speech, and the studio parts. The row keeps little state of its own:
 * signals from the model and the studio status make refreshTime and refreshControls read the
 * current values again. refreshControls ends with refreshExport, so one call updates the row apart
 * from the time text. The keys click the buttons and are switched on and off with them. Colours
 * baked into icons, rich text and style sheets have to be set again when the appearance changes.
 */
#include "app/editorui/TransportBar.h"

#include "app/controls/AppearanceFollow.h"
#include "app/controls/ControlFont.h"
#include "app/controls/ElidedLabel.h"
#include "app/controls/Palette.h"
#include "app/controls/SymbolIcon.h"
#include "app/controls/WindowKey.h"
#include "app/stage/BusySpinner.h"
#include "editor/EditTimeline.h"
#include "editor/EditorModel.h"
#include "editor/EditorTransport.h"
#include "editor/EditorExport.h"
#include "editor/EditorSpeech.h"
#include "engine/CallPlayback.h"
#include "engine/StudioStatus.h"
#include "engine/TakeControl.h"
#include "inspector/ValueTexts.h"
#include "platform/Localization.h"
#include "platform/Paths.h"
#include "takes/TakeFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>

#include <cmath>

namespace qv {

namespace {

// The round play button: the symbol on a filled circle.
class PlayButton : public QPushButton {
 public:
  // Taking no focus keeps a click here from moving the keyboard focus away from whatever had it.
  explicit PlayButton(QWidget* parent) : QPushButton(parent) {
    setFixedSize(TransportBar::playSide, TransportBar::playSide);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
  }
  void setSymbol(const QString& symbol) {
    // refreshControls calls this on each refresh, so an unchanged symbol must not cost a repaint.
    if (symbol_ == symbol) return;
    symbol_ = symbol;
    update();
  }
  const QString& symbol() const { return symbol_; }

 protected:
  // Replaces the push button's own drawing entirely, so the disabled look has to be made here, by
  // fading circle and symbol to 0.4. Both colours are resolved at paint time, so a repaint is
  // enough to follow the appearance.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isEnabled() ? 1.0 : 0.4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::textPrimary.resolve(*this));
    painter.drawEllipse(rect());
    const int side = 18;
    const QPixmap glyph =
        symbolPixmap(symbol_, side, Palette::canvas.resolve(*this), devicePixelRatioF());
    // With a side of 44 the symbol starts (44 − 18) / 2 = 13 points in from each edge. The target
    // rectangle is in logical points, while the pixmap is made for the device's pixel ratio.
    painter.drawPixmap(QRect((width() - side) / 2, (height() - side) / 2, side, side), glyph);
  }

 private:
  QString symbol_ = QStringLiteral("play.fill");
};

// The symbol in the text's own ink, so it reads in either appearance.
QIcon inkedSymbol(const QString& symbol, const QWidget& on) {
  return QIcon(symbolPixmap(symbol, 16, Palette::textPrimary.resolve(on), on.devicePixelRatioF()));
}

// `accessible` and `help` are localisation keys, translated here. The icon is set only in the
// appearance callback, because its ink is fixed in the pixmap.
QPushButton* symbolButton(const QString& symbol, const QString& accessible, const QString& help, QWidget* parent) {
  auto* button = new QPushButton(parent);
  followAppearance(*button, [button, symbol](Appearance appearance) {
    button->setIcon(QIcon(symbolPixmap(symbol, 16, Palette::textPrimary.resolve(appearance), button->devicePixelRatioF())));
  });
  button->setAccessibleName(localized(accessible));
  button->setToolTip(localized(help));
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

// The alpha is kept, as #AARRGGBB, so a translucent palette colour stays translucent in style
// sheets and rich text.
QString colourName(const DynamicColor& colour, const QWidget& on) { return colour.resolve(on).name(QColor::HexArgb); }

}  // namespace

// The total is the sum of the kept ranges, not the take's length: keeping 0–10 s and 14–20 s gives
// 16 s. With nothing kept it is 0.
TransportTime transportTime(const EditDocument& doc, double playhead) {
  double length = 0;
  for (const TimeRange& kept : keptRanges(doc)) length += kept.hi - kept.lo;
  return {clockText(editedTime(doc, playhead)),
          localizedFormat(QStringLiteral(" / %1$@"), {clockText(length)})};
}

// Members are built in the order the header declares them, and workControls runs in the middle of
// that, so it may use `this` as a parent but must not read members declared later. `showExport`
// must hold a callable, since the Export click calls it unchecked.
TransportBar::TransportBar(Parts parts, EditorModel& model, std::function<void()> showExport, QWidget* parent)
    : QWidget(parent),
      parts_(parts),
      model_(model),
      showExport_(std::move(showExport)),
      play_(new PlayButton(this)),
      timeLabel_(new QLabel(this)),
      spinner_(new BusySpinner(this)),
      busy_(new ElidedLabel(Palette::textSecondary, ControlFont{12}, Qt::ElideRight, this)),
      undo_(symbolButton(QStringLiteral("arrow.uturn.backward"), QStringLiteral(QV_TEXT("Undo")),
                         QStringLiteral(QV_TEXT("Undo the last edit (Ctrl+Z)")), this)),
      redo_(symbolButton(QStringLiteral("arrow.uturn.forward"), QStringLiteral(QV_TEXT("Redo")),
                         QStringLiteral(QV_TEXT("Redo the last undone edit (Ctrl+Shift+Z)")), this)),
      call_(new QPushButton(this)),
      speechWork_(workControls(QStringLiteral("Speech"),
                               QStringLiteral(QV_TEXT("Stop this work; the take stays as it was")))),
      progress_(new QProgressBar(this)),
      exportWork_(workControls(QStringLiteral("Export"),
                               QStringLiteral(QV_TEXT("Stop the export; the unfinished movie is removed")))),
      exported_(new ElidedLabel(Palette::textSecondary, ControlFont{12}, Qt::ElideLeft, this)),
      showInFolder_(new QPushButton(localized(QStringLiteral("Show in Folder")), this)),
      post_(new QPushButton(localized(QStringLiteral("Post…")), this)),
      export_(new QPushButton(localized(QStringLiteral("Export")), this)) {
  setObjectName(QStringLiteral("transportBar"));
  play_->setObjectName(QStringLiteral("playPause"));
  undo_->setObjectName(QStringLiteral("undo"));
  redo_->setObjectName(QStringLiteral("redo"));
  call_->setObjectName(QStringLiteral("playIntoCall"));
  post_->setObjectName(QStringLiteral("post"));
  // The style sheet below selects QPushButton#export, so this name and that selector have to
  // change together.
  export_->setObjectName(QStringLiteral("export"));
  showInFolder_->setObjectName(QStringLiteral("showExport"));
  timeLabel_->setFont(ControlFont{13, QFont::Normal, true}.font());
  // refreshTime sends two coloured spans; the format is fixed so that Qt need not guess whether
  // the text is markup.
  timeLabel_->setTextFormat(Qt::RichText);
  // Its whole sentence while there is room; only what the row lacks is cut.
  busy_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  // Steps of a tenth of a percent; refreshExport scales the export's fraction by the same 1000.
  progress_->setRange(0, 1000);
  progress_->setTextVisible(false);
  progress_->setFixedWidth(progressWidth);
  showInFolder_->setToolTip(localized(QStringLiteral("Show the exported movie in the file manager")));
  post_->setToolTip(localized(
      QStringLiteral("Upload the video you just exported to your social accounts through Drovik")));
  export_->setToolTip(localized(QStringLiteral("Choose format and resolution, then render the edited video to an MP4")));
  for (QPushButton* b : {call_, showInFolder_, post_, export_}) b->setFocusPolicy(Qt::NoFocus);
  export_->setAutoFillBackground(false);
  // Text and canvas colours are swapped to give a filled button. A style sheet holds fixed
  // colours, hence the new one for each appearance.
  followAppearance(*this, [this](Appearance) {
    export_->setStyleSheet(QStringLiteral("QPushButton#export { background: %1; color: %2; border-radius: 6px; "
                                          "padding: 5px 14px; font-weight: 600; }")
                               .arg(colourName(Palette::textPrimary, *this), colourName(Palette::canvas, *this)));
  });

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(spacing);
  row->addWidget(play_);
  row->addWidget(timeLabel_);
  row->addWidget(spinner_);
  row->addWidget(busy_);
  row->addWidget(speechWork_.percent);
  row->addWidget(speechWork_.cancel);
  // The time never gives way; the busy text does, from its end, and the sentence
  // naming the exported movie from its start.
  timeLabel_->setMinimumWidth(QFontMetrics(timeLabel_->font()).horizontalAdvance(QStringLiteral("00:00:00 / 00:00:00")));
  // Hidden widgets take no room, so without an exported name this stretch gets the spare width and
  // holds the later controls at the right. Beside the name's 1000 its share of 1 hardly counts
  // until the name reaches its maximum width.
  row->addStretch(1);
  for (QWidget* w : std::initializer_list<QWidget*>{undo_, redo_, call_, progress_, exportWork_.percent,
                                                  exportWork_.cancel, exported_, showInFolder_, post_, export_})
    row->addWidget(w, w == exported_ ? 1000 : 0);  // the name takes the room first, up to its own width

  // With the model as context object, the connection ends when either the button or the model is
  // destroyed, so the lambda cannot run on a model that is gone.
  connect(play_, &QPushButton::clicked, &model_, [this] { model_.transport().togglePlay(); });
  connect(undo_, &QPushButton::clicked, &model_, &EditorModel::undo);
  connect(redo_, &QPushButton::clicked, &model_, &EditorModel::redo);
  connect(call_, &QPushButton::clicked, this, &TransportBar::playIntoCall);
  connect(post_, &QPushButton::clicked, this, &TransportBar::post);
  connect(exportWork_.cancel, &QPushButton::clicked, &model_, [this] { model_.exports().cancelExport(); });
  connect(speechWork_.cancel, &QPushButton::clicked, &model_, [this] { model_.speech().cancel(); });
  connect(showInFolder_, &QPushButton::clicked, &model_, [this] { model_.exports().showLastExport(); });
  connect(export_, &QPushButton::clicked, this, [this] { showExport_(); });
  // Going through click() gives a key the same path as the mouse, and a disabled button ignores
  // it. refreshControls dereferences all three shortcuts, so they must exist before anything below
  // can call it.
  spaceKey_ = windowKey(QKeySequence(Qt::Key_Space), this, [this] { play_->click(); });
  undoKey_ = windowKey(QKeySequence(Qt::CTRL | Qt::Key_Z), this, [this] { undo_->click(); });
  redoKey_ = windowKey(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), this, [this] { redo_->click(); });

  connect(&model_, &EditorModel::docChanged, this, [this] {
    refreshTime();
    refreshControls();
  });
  connect(&model_, &EditorModel::stateChanged, this, [this] {
    refreshTime();
    refreshControls();
  });
  // Whether a take is playing into the call is not part of the model, so the model's signals alone
  // would leave the call button stale.
  connect(&parts_.status, &StudioStatus::callPlaybackChanged, this, &TransportBar::refreshControls);
  // The time's two inks, the call symbol and the busy words are set as they change; a
  // switch of appearance sets them again.
  followAppearance(*this, [this](Appearance) {
    refreshTime(true);
    refreshControls();
  });
}

// Without a document the last text stays. Equal strings are skipped, which spares the label while
// the playhead moves within one second; `recolour` gets past that because the inks are part of the
// text. The counter test lets the first text through whatever time_ holds.
void TransportBar::refreshTime(bool recolour) {
  if (!model_.doc()) return;
  const TransportTime now = transportTime(*model_.doc(), model_.playhead());
  if (now.current == time_.current && now.total == time_.total && timeUpdates_ > 0 && !recolour) return;
  time_ = now;
  ++timeUpdates_;
  timeLabel_->setText(QStringLiteral("<span style=\"color:%1\">%2</span><span style=\"color:%3\">%4</span>")
                          .arg(colourName(Palette::textPrimary, *this), time_.current.toHtmlEscaped(),
                               colourName(Palette::textTertiary, *this), time_.total.toHtmlEscaped()));
}

void TransportBar::refreshControls() {
  const bool playing = model_.isPlaying();
  // The cast holds because the constructor makes play_ as a PlayButton; the header knows it only
  // as a QPushButton, since the class is local to this file.
  static_cast<PlayButton*>(play_)->setSymbol(playing ? QStringLiteral("pause.fill") : QStringLiteral("play.fill"));
  play_->setAccessibleName(localized(playing ? QStringLiteral("Pause") : QStringLiteral("Play")));
  play_->setEnabled(model_.transport().canPlay());
  play_->setToolTip(!model_.transport().canPlay()
                        ? localized(QStringLiteral("Playing the edit needs the editor's player, which this build "
                                                   "doesn't have yet; move the playhead to see a frame"))
                        : localized(playing ? QStringLiteral("Pause playback (Space)")
                                            : QStringLiteral("Play the edited take (Space)")));
  // Runs after the button's own setEnabled, because the key copies the button's state; the undo
  // and redo keys below depend on the same order.
  spaceKey_->setEnabled(play_->isEnabled());

  undo_->setEnabled(model_.canUndo());
  redo_->setEnabled(model_.canRedo());
  undoKey_->setEnabled(undo_->isEnabled());
  redoKey_->setEnabled(redo_->isEnabled());

  const bool inCall = parts_.callPlayback.playing().has_value();
  call_->setText(localized(inCall ? QStringLiteral("Stop call playback") : QStringLiteral("Play into call")));
  call_->setIcon(inCall ? QIcon(symbolPixmap(QStringLiteral("stop.fill"), 16, Palette::red.resolve(*this),
                                             devicePixelRatioF()))
                        : inkedSymbol(QStringLiteral("video"), *this));
  call_->setToolTip(localized(inCall ? QStringLiteral("Stop playing the take into the call and go back to the live stage")
                                     : QStringLiteral("Plays the original take through the virtual camera")));
  call_->setAccessibleName(call_->text());
  // The empty style sheet takes the red off again once the playback has ended.
  call_->setStyleSheet(inCall ? QStringLiteral("color: %1;").arg(colourName(Palette::red, *this)) : QString());

  busy_->setVisible(model_.busy().has_value());
  spinner_->setVisible(model_.busy().has_value());
  // When the work ends the label is only hidden and keeps its last words until the next busy text
  // replaces them.
  if (model_.busy()) {
    busy_->setText(*model_.busy());
    busy_->setToolTip(*model_.busy());
  }
  // The busy text is the newest run's; so is the percent beside it.
  speechWork_.show(model_.busy() ? model_.speech().progress() : std::nullopt, model_.speech().canCancel());

  refreshExport();
}

// Three states: a progress value means an export is running; no progress but a last export means
// done; neither leaves just the Export button. A new export hides the previous movie's name, Show
// in Folder and Post, even though lastExport may still be set.
void TransportBar::refreshExport() {
  const bool exporting = model_.exports().exportProgress().has_value();
  const bool done = !exporting && model_.exports().lastExport().has_value();
  progress_->setVisible(exporting);
  // Visibility follows the progress value, but Cancel's enabling follows isExporting(), so the
  // percent can show while Cancel is greyed.
  exportWork_.show(model_.exports().exportProgress(), model_.exports().isExporting());
  // The progress may be dereferenced only while exporting. For example 0.4567 becomes 457 of 1000,
  // and values outside 0–1 stop at the ends.
  if (exporting) progress_->setValue(int(std::lround(std::clamp(*model_.exports().exportProgress(), 0.0, 1.0) * 1000)));
  exported_->setVisible(done);
  showInFolder_->setVisible(done);
  if (done) {
    exported_->setText(localizedFormat(QStringLiteral("Exported “%1$@”"), {QFileInfo(*model_.exports().lastExport()).fileName()}));
    exported_->setToolTip(QDir::toNativeSeparators(*model_.exports().lastExport()));
    // Caps the label at its text's width plus 2, or its large stretch would claim nearly all the
    // spare room. The cap depends on the text, so it is set after it.
    exported_->setMaximumWidth(QFontMetrics(exported_->font()).horizontalAdvance(exported_->text()) + 2);
  }
  post_->setVisible(done);
  export_->setVisible(!exporting);
}

// `name` also forms the object names: "Export" gives "exportPercent" and "cancelExport". The pair
// starts hidden.
TransportBar::WorkControls TransportBar::workControls(const QString& name, const QString& help) {
  WorkControls controls{new QLabel(this), new QPushButton(localized(QStringLiteral("Cancel")), this)};
  controls.percent->setObjectName(name.toLower() + QStringLiteral("Percent"));
  controls.cancel->setObjectName(QStringLiteral("cancel") + name);
  controls.percent->setFont(ControlFont{12, QFont::Normal, true}.font());
  controls.cancel->setToolTip(localized(help));
  controls.cancel->setFocusPolicy(Qt::NoFocus);
  controls.show(std::nullopt, false);
  return controls;
}

// With no fraction both widgets hide and keep their last text and enabling. Rounding down turns
// 0.996 into 99 percent, where rounding to nearest would claim 100.
void TransportBar::WorkControls::show(const std::optional<double>& fraction, bool cancellable) const {
  percent->setVisible(fraction.has_value());
  cancel->setVisible(fraction.has_value());
  if (!fraction) return;
  // Whole percents, never 100 before the work is done.
  percent->setText(percentText(std::floor(std::clamp(*fraction, 0.0, 1.0) * 100) / 100));
  cancel->setEnabled(cancellable);
}

// One button both starts and stops. Its look is not touched here; refreshControls sets it from
// playing(). Without a take a click does nothing.
void TransportBar::playIntoCall() {
  if (parts_.callPlayback.playing()) {
    parts_.callPlayback.stop();
    return;
  }
  // The take as recorded, not the edit.
  if (model_.take()) parts_.callPlayback.play(takeMoviePath(model_.take()->folder, TakeMovie::program));
}

void TransportBar::post() {
  if (!model_.exports().lastExport()) return;
  // The title is the file name without its last suffix only, so "demo.v2.mp4" is posted as
  // "demo.v2".
  parts_.takes.postToSocial(*model_.exports().lastExport(), QFileInfo(*model_.exports().lastExport()).completeBaseName());
}

}  // namespace qv
