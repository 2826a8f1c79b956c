/*
 * Builds the AI tab once and afterwards keeps it in step with the Pelmora service and the editor
 * model. Their change signals all lead to `refresh`, which picks the sections to show, updates the
 * controls and rebuilds the sound and result rows only when their lists differ. The chosen kind
 * and the model per kind live in the user defaults and are read back from there; the length and
 * the starting picture are members of the view. Generate combines these into one plan and hands it
 * to the editor model, whose signals bring progress, cost and results back through `refresh`.
 */
#include "app/editorui/AIInspector.h"

#include "app/controls/AddressToCopy.h"
#include "app/controls/DesktopOpen.h"
#include "app/controls/InlineRow.h"
#include "app/controls/InspectorSection.h"
#include "app/controls/LiteralText.h"
#include "app/controls/Palette.h"
#include "app/controls/Segmented.h"
#include "app/controls/SliderRow.h"
#include "app/controls/SymbolIcon.h"
#include "app/controls/ToneButton.h"
#include "app/controls/ToneLabel.h"
#include "app/editorui/GeneratedThumb.h"
#include "app/settings/SettingsOpener.h"
#include "editor/AspectRatioLabel.h"
#include "editor/EditorModel.h"
#include "editor/EditorBlocks.h"
#include "editor/EditorLayout.h"
#include "editor/EditorAI.h"
#include "pelmora/PelmoraService.h"
#include "platform/Localization.h"
#include "platform/Paths.h"
#include "platform/UserDefaults.h"

#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qv {

namespace {

// Not "tr": inside a QObject's members that name finds QObject::tr, whose class
// context no catalogue has, and the text stays English.
QString textOf(const char* key) { return localized(QString::fromUtf8(key)); }

// Installs the layout on `owner` straight away, unlike `line`, whose result still has no parent.
QVBoxLayout* column(QWidget* owner, int spacing) {
  auto* layout = new QVBoxLayout(owner);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(spacing);
  return layout;
}

// The caller must add the result to another layout or set it on a widget; that gives it its owner.
QHBoxLayout* line(int spacing) {
  auto* layout = new QHBoxLayout;
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(spacing);
  return layout;
}

// Translates both texts itself, so callers pass the source text.
QPushButton* smallButton(const char* title, const char* help, QWidget* parent) {
  auto* button = new QPushButton(literalText(textOf(title)), parent);
  button->setFont(ControlFont{11.5}.font());
  button->setToolTip(textOf(help));
  return button;
}

QProgressBar* smallSpinner(QWidget* parent) {
  auto* spinner = new QProgressBar(parent);
  spinner->setRange(0, 0);  // busy, without a figure
  spinner->setTextVisible(false);
  spinner->setFixedSize(28, 6);
  return spinner;
}

// A flat symbol button whose symbol takes a palette colour, again on every
// change of appearance.
class InkButton : public QToolButton {
 public:
  // Tints once by itself, since no palette change need arrive before the button is first shown.
  InkButton(QString symbol, DynamicColor ink, int side, QWidget* parent)
      : QToolButton(parent), symbol_(std::move(symbol)), ink_(ink), side_(side) {
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    tint();
  }

 protected:
  // The icon is a bitmap drawn in one resolved colour, so a new palette can't recolour it; it has
  // to be drawn again.
  void changeEvent(QEvent* event) override {
    QToolButton::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) tint();
  }

 private:
  void tint() {
    setIcon(QIcon(symbolPixmap(symbol_, side_, ink_.resolve(*this), devicePixelRatioF())));
    setIconSize({side_, side_});
  }

  QString symbol_;
  DynamicColor ink_;
  int side_;
};

// Rows go later: the button or menu that changed the list may be one of them.
void clearRows(QVBoxLayout* list) {
  // Hiding takes the old row off the screen at once, while `deleteLater` keeps it alive until the
  // running click handler has returned. Only the layout item is deleted immediately.
  while (QLayoutItem* item = list->takeAt(0)) {
    if (QWidget* w = item->widget()) {
      w->hide();
      w->deleteLater();
    }
    delete item;
  }
}

// Wraps, because the texts are whole sentences in a narrow column.
ToneLabel* toneLine(DynamicColor tone, double points, QWidget* parent) {
  auto* label = new ToneLabel(tone, ControlFont{points}, parent);
  label->setWordWrap(true);
  return label;
}

}  // namespace

// The two make functions and the lists must exist before `refresh` runs, because it uses their
// widgets without checking for null. That is why the first refresh comes last, after the signals
// are connected.
AIInspector::AIInspector(EditorModel& model, PelmoraService& pelmora, QWidget* parent)
    : QWidget(parent), model_(model), pelmora_(pelmora) {
  setObjectName(QStringLiteral("aiInspector"));
  connect_ = new InspectorSection(QStringLiteral("AI"), true, makeConnectContent(), nullptr, this);
  make_ = new InspectorSection(QStringLiteral(QV_TEXT("Make with Pelmora")), true, makeGenerationContent(), nullptr, this);
  auto* sounds = new QWidget;
  soundList_ = column(sounds, 0);
  sounds_ = new InspectorSection(QStringLiteral(QV_TEXT("Added sounds")), true, sounds, nullptr, this);
  auto* results = new QWidget;
  resultList_ = column(results, 6);
  results_ = new InspectorSection(QStringLiteral(QV_TEXT("Made for this take")), true, results, nullptr, this);

  auto* sections = column(this, 0);
  for (QWidget* s : {static_cast<QWidget*>(connect_), static_cast<QWidget*>(make_), static_cast<QWidget*>(sounds_),
                     static_cast<QWidget*>(results_)})
    sections->addWidget(s);
  sections->addStretch(1);

  connect(&pelmora_, &PelmoraService::changed, this, &AIInspector::refresh);
  connect(&model_, &EditorModel::stateChanged, this, &AIInspector::refresh);
  connect(&model_, &EditorModel::docChanged, this, &AIInspector::refresh);
  refresh();
}

// Builds the waiting line and the sign-in buttons side by side; `refresh` shows one or the other
// by whether a sign-in is running.
QWidget* AIInspector::makeConnectContent() {
  auto* content = new QWidget;
  auto* blocks = column(content, 8);
  auto* intro = toneLine(Palette::textSecondary, 11.5, content);
  intro->setText(textOf(QV_TEXT("Connect your Pelmora account to make images, video clips, voice-overs and sounds with its AI models.")));
  blocks->addWidget(intro);

  waiting_ = new QWidget(content);
  waiting_->setObjectName(QStringLiteral("ai.waiting"));
  auto* waitingLine = line(8);
  waiting_->setLayout(waitingLine);
  auto* waitingText = toneLine(Palette::textSecondary, 11.5, waiting_);
  waitingText->setText(textOf(QV_TEXT("Finish signing in to Pelmora in your browser…")));
  QPushButton* cancel = smallButton("Cancel", QV_TEXT("Stop waiting for the browser"), waiting_);
  cancel->setObjectName(QStringLiteral("ai.cancelSignIn"));
  QObject::connect(cancel, &QPushButton::clicked, this, [this] { pelmora_.cancelSignIn(); });
  waitingLine->addWidget(smallSpinner(waiting_), 0, Qt::AlignVCenter);
  waitingLine->addWidget(waitingText, 1);
  waitingLine->addWidget(cancel);
  blocks->addWidget(waiting_);
  unopened_ = new AddressToCopy(content);
  blocks->addWidget(unopened_);

  signIn_ = new QWidget(content);
  auto* signInColumn = column(signIn_, 4);
  auto* signIn = new ToneButton(literalText(textOf(QV_TEXT("Sign in with Pelmora"))), Palette::onAccent, Palette::accent, signIn_,
                                QStringLiteral("person.crop.circle.badge.checkmark"));
  signIn->setObjectName(QStringLiteral("ai.signIn"));
  signIn->setFont(ControlFont{11.5}.font());
  signIn->setToolTip(textOf(QV_TEXT("Opens Pelmora in your browser to sign in and allow Quorvane")));
  QObject::connect(signIn, &QPushButton::clicked, this, [this] { pelmora_.signIn(); });
  auto* settings = new ToneButton(literalText(textOf(QV_TEXT("More options in Settings"))), Palette::accentText, Palette::surface,
                                  signIn_);
  settings->setObjectName(QStringLiteral("ai.moreOptions"));
  settings->setFlat(true);
  settings->setCursor(Qt::PointingHandCursor);
  settings->setFont(ControlFont{11.5}.font());
  // Without the application's settings window (a view on its own) it can't open it.
  settings->setEnabled(canOpenSettings());
  settings->setToolTip(canOpenSettings() ? textOf(QV_TEXT("Settings → AI (Pelmora), where you can also paste a token"))
                                         : textOf(QV_TEXT("The settings window isn't available here.")));
  QObject::connect(settings, &QPushButton::clicked, this, [] { openSettingsOn(SettingsPage::ai); });
  signInColumn->addWidget(signIn, 0, Qt::AlignLeft);
  signInColumn->addWidget(settings, 0, Qt::AlignLeft);
  blocks->addWidget(signIn_);

  connectError_ = toneLine(Palette::red, 11.5, content);
  connectError_->setObjectName(QStringLiteral("ai.connectError"));
  blocks->addWidget(connectError_);
  return content;
}

// Creates the controls with their fixed texts only. Whatever depends on the kind, the models or a
// running generation is filled in by `refreshGeneration`.
QWidget* AIInspector::makeGenerationContent() {
  auto* content = new QWidget;
  auto* blocks = column(content, 8);
  // The switch holds no choice of its own: it reads `modality()` and writes through `setModality`,
  // so an `update()` is enough to show a change made elsewhere.
  auto* kinds = new Segmented<PelmoraModality>(
      {allPelmoraModalities.begin(), allPelmoraModalities.end()},
      {[this] { return modality(); }, [this](const PelmoraModality& m) { setModality(m); }},
      [](const PelmoraModality& m) { return QString::fromUtf8(aiModalityInfo(m).label); }, false, 26,
      [](const PelmoraModality& m) { return QString::fromUtf8(aiModalityInfo(m).help); }, content);
  kinds->setObjectName(QStringLiteral("ai.modality"));
  modalitySwitch_ = kinds;
  blocks->addWidget(kinds);

  modelPicker_ = new QComboBox(content);
  modelPicker_->setObjectName(QStringLiteral("ai.model"));
  modelPicker_->setFont(ControlFont{11.5}.font());
  // `activated` fires only for a choice by the user. Refilling the list or setting its index in
  // `refreshModels` therefore never overwrites the stored model.
  QObject::connect(modelPicker_, &QComboBox::activated, this, [this](int index) {
    UserDefaults::standard().setString(aiModelKey(modality()), modelPicker_->itemData(index).toString());
  });
  blocks->addWidget(new InlineRow(QStringLiteral(QV_TEXT("Model")),
                                  QStringLiteral(QV_TEXT("Which Pelmora model makes it; Automatic lets Pelmora pick a good one")),
                                  modelPicker_, content));

  prompt_ = new QPlainTextEdit(content);
  prompt_->setObjectName(QStringLiteral("ai.prompt"));
  prompt_->setToolTip(textOf(QV_TEXT("Describe what you want")));
  prompt_->setTabChangesFocus(true);
  // An empty prompt gets 3 lines, one of 12 lines gets 8 and scrolls. With a line spacing of 16, a
  // document margin of 4 and contents margins of 1, five lines give 80 + 8 + 2 = 90 pixels.
  const auto fitPrompt = [this] {
    // Grows with its text from 3 to 8 lines.
    const int lines = std::clamp(prompt_->document()->lineCount(), 3, 8);
    const QMargins m = prompt_->contentsMargins();
    prompt_->setFixedHeight(lines * prompt_->fontMetrics().lineSpacing() + int(2 * prompt_->document()->documentMargin()) +
                            m.top() + m.bottom());
  };
  // Typing can make the prompt blank or not blank, which decides whether Generate is enabled, so
  // the controls are refreshed along with the height.
  QObject::connect(prompt_, &QPlainTextEdit::textChanged, this, [this, fitPrompt] {
    fitPrompt();
    refreshGeneration();
  });
  // Only the height is set here; `refreshGeneration` can't run yet, as it uses widgets created
  // further down.
  fitPrompt();
  blocks->addWidget(prompt_);

  startFrom_ = new QComboBox(content);
  startFrom_->setObjectName(QStringLiteral("ai.startFrom"));
  startFrom_->setFont(ControlFont{11.5}.font());
  // The inverse of the mapping at the end of `refreshStartFrom`: two fixed words, and anything
  // else is the path of a made picture. Both places must use the same words.
  QObject::connect(startFrom_, &QComboBox::activated, this, [this](int index) {
    const QString data = startFrom_->itemData(index).toString();
    if (data == QLatin1String("none")) reference_ = AIReference::none();
    else if (data == QLatin1String("frame")) reference_ = AIReference::frame();
    else reference_ = AIReference::picture(data);
  });
  startFromRow_ = new InlineRow(
      QStringLiteral(QV_TEXT("Start from")),
      QStringLiteral(QV_TEXT("A picture the model builds on: the video frame at the playhead, or an image you made before (to "
                     "change it)")),
      startFrom_, content);
  blocks->addWidget(startFromRow_);

  // Stays empty until `refreshLength` puts in a slider with the range of the chosen kind.
  lengthSlot_ = new QWidget(content);
  column(lengthSlot_, 0);
  blocks->addWidget(lengthSlot_);

  auto* generateLine = line(8);
  generate_ = new ToneButton(literalText(textOf(QV_TEXT("Generate"))), Palette::onAccent, Palette::accent, content,
                             QStringLiteral("sparkles"));
  generate_->setObjectName(QStringLiteral("ai.generate"));
  generate_->setToolTip(textOf(QV_TEXT("Make it with Pelmora; it uses your Pelmora credits")));
  QObject::connect(generate_, &QPushButton::clicked, this, &AIInspector::generate);
  spinner_ = smallSpinner(content);
  generateLine->addWidget(generate_);
  generateLine->addWidget(spinner_, 0, Qt::AlignVCenter);
  generateLine->addStretch(1);
  blocks->addLayout(generateLine);

  status_ = toneLine(Palette::textSecondary, 11, content);
  status_->setObjectName(QStringLiteral("ai.status"));
  cost_ = toneLine(Palette::textTertiary, 11, content);
  cost_->setObjectName(QStringLiteral("ai.cost"));
  // The cost and the status are never visible together: the status shows while a generation runs,
  // the cost only when none does.
  blocks->addWidget(cost_);
  makeError_ = toneLine(Palette::red, 11, content);
  makeError_->setObjectName(QStringLiteral("ai.error"));
  note_ = toneLine(Palette::textTertiary, 11, content);
  for (QWidget* w : {static_cast<QWidget*>(status_), static_cast<QWidget*>(makeError_), static_cast<QWidget*>(note_)})
    blocks->addWidget(w);
  return content;
}

// The user defaults are the only place the kind is kept. With nothing stored, or a word no kind
// matches, it is a picture.
PelmoraModality AIInspector::modality() const {
  const auto stored = UserDefaults::standard().string(aiModalityKey);
  return stored ? enumFromRaw<PelmoraModality>(stored->toStdString()).value_or(PelmoraModality::image)
                : PelmoraModality::image;
}

// The old kind is read before the new one is stored, and the new one is stored before
// `loadModels`, which asks `modality()` again. Going from a picture to music sets the length to 30
// s; going from music to a picture leaves 30 s standing. Choosing the same kind again keeps the
// length the user set.
void AIInspector::setModality(PelmoraModality modality) {
  const PelmoraModality before = this->modality();
  UserDefaults::standard().setString(aiModalityKey, modalityWord(modality));
  if (modality != before) {
    if (const auto length = aiModalityInfo(modality).switchedLength) duration_ = *length;
    loadModels();
  }
  refresh();
}

// The slider reads `duration_` through its getter, so it only needs repainting. It doesn't exist
// until a kind with a length has been shown.
void AIInspector::setDuration(double seconds) {
  duration_ = seconds;
  if (length_) length_->update();
}

// Without a token nothing is requested; `refresh` asks once the account is connected.
void AIInspector::loadModels() {
  if (pelmora_.hasToken()) pelmora_.loadModels(modality(), false);
}

// Collects the form into a plan and starts it. Every condition is checked before the model is
// marked busy, so an early return leaves no status behind.
void AIInspector::generate() {
  const PelmoraModality m = modality();
  const QString stored = UserDefaults::standard().string(aiModelKey(m)).value_or(QString());
  const AIGeneration g = planGeneration(prompt_->toPlainText(), m, stored, reference_, duration_);
  // Repeats the test that enables the button, so a call with a blank prompt or during a running
  // generation does nothing.
  if (!canGenerate(g.prompt, model_.ai().aiBusy().has_value())) return;
  const auto folder = model_.ai().generatedFolder();
  if (!model_.take() || !model_.doc() || !folder) return;
  // Read once at the press: moving the playhead later doesn't change the position handed over.
  const double at = model_.playhead();
  const Size output = model_.doc()->settings.outputSize();
  // Marked busy before the request starts, so that a second press is turned away by the check
  // above.
  model_.ai().setAIBusy(textOf(QV_TEXT("Sending to Pelmora…")));
  model_.ai().generateMedia(g.reference, at, pelmora_.client(), g.modality, g.prompt, g.modelId,
                       aspectRatioLabel(output.width, output.height), g.duration, *folder);
}

// The reference is set first because `setModality` ends in a refresh, which then already shows
// this picture under "Start from". That refresh also runs when the kind was a picture before.
void AIInspector::changeWithAI(const QString& path) {
  reference_ = AIReference::picture(path);
  setModality(PelmoraModality::image);
}

// Brings the whole tab up to date from the service and the model. It may run often, so the parts
// that build widgets compare with what is on show first.
void AIInspector::refresh() {
  const bool connected = pelmora_.hasToken();
  // Once connected (a sign-in done with its image models), the chosen kind's
  // models too: the tab may have been left on another kind.
  const bool ready = connected && !pelmora_.isSigningIn();
  if (ready && !modelsAsked_) loadModels();
  // Limits the request to the change from not ready to ready: later refreshes find it true and
  // don't ask again. Losing the token or starting a sign-in clears it, so the next connection
  // loads the models anew.
  modelsAsked_ = ready;
  // This section and the generation section are never visible together, so the service's error,
  // written into both, is seen only once.
  connect_->setVisible(!connected);
  waiting_->setVisible(pelmora_.isSigningIn());
  unopened_->setAddress(pelmora_.unopenedSignInPage());
  signIn_->setVisible(!pelmora_.isSigningIn());
  connectError_->setText(pelmora_.error().value_or(QString()));
  connectError_->setVisible(pelmora_.error().has_value());
  make_->setVisible(connected);
  refreshGeneration();
  // No document and no list of clips both count as an empty list. The conditional yields a copy,
  // which the reference keeps alive to the end of the function.
  const auto& clips = model_.doc() && model_.doc()->audioClips ? *model_.doc()->audioClips : std::vector<AudioClip>{};
  sounds_->setVisible(connected && !clips.empty());
  // The rows are brought up to date even while their section is hidden, so they are right as soon
  // as it appears.
  rebuildSounds();
  results_->setVisible(connected && !model_.ai().generated().empty());
  rebuildResults();
}

// Runs on every edit of the prompt as well as from `refresh`. It must leave the prompt's text
// alone: changing it would emit `textChanged` and call this again.
void AIInspector::refreshGeneration() {
  const PelmoraModality m = modality();
  const AIModalityInfo& info = aiModalityInfo(m);
  modalitySwitch_->update();
  refreshModels();
  refreshStartFrom();
  prompt_->setPlaceholderText(textOf(info.placeholder));
  startFromRow_->setVisible(isVisual(m));
  refreshLength(m);
  const bool busy = model_.ai().aiBusy().has_value();
  generate_->setEnabled(canGenerate(prompt_->toPlainText(), busy));
  spinner_->setVisible(busy);
  status_->setText(model_.ai().aiBusy().value_or(QString()));
  status_->setVisible(busy);
  cost_->setText(model_.ai().lastAICost() ? costLine(*model_.ai().lastAICost()) : QString());
  // Hidden during a run, so the cost of the previous result isn't taken for that of the current
  // one.
  cost_->setVisible(!busy && model_.ai().lastAICost().has_value());
  makeError_->setText(pelmora_.error().value_or(QString()));
  makeError_->setVisible(pelmora_.error().has_value());
  note_->setText(aiModalityNote(m));
}

// For a picture only the slot is hidden; the slider inside stays and is used again if the next
// kind has the same range.
void AIInspector::refreshLength(PelmoraModality m) {
  lengthSlot_->setVisible(m != PelmoraModality::image);
  if (m == PelmoraModality::image) return;
  // A slider per range: made again when the kind's range differs.
  const AIModalityInfo& info = aiModalityInfo(m);
  // Voice and sound both run from 2 to 60 s, so switching between them keeps the slider. From
  // video (2 to 15) to music (10 to 180) it is replaced.
  if (length_ && lengthRange_ == std::pair{info.shortest, info.longest}) {
    length_->update();
    return;
  }
  // Does nothing on the first call, when there is no slider yet; later, deleting the widget also
  // takes it out of the slot's layout.
  delete length_;
  lengthRange_ = {info.shortest, info.longest};
  length_ = new SliderRow(QStringLiteral(QV_TEXT("Length")), {[this] { return duration_; }, [this](const double& v) { setDuration(v); }},
                          {info.shortest, info.longest}, lengthText,
                          QStringLiteral(QV_TEXT("How long the result should be; some models pick their own length")), lengthSlot_);
  length_->setObjectName(QStringLiteral("ai.length"));
  lengthSlot_->layout()->addWidget(length_);
}

// Lists Automatic, with an empty id, followed by the models known for the kind. The ids travel as
// item data, since the labels are translated or joined from two names.
void AIInspector::refreshModels() {
  const PelmoraModality m = modality();
  QStringList ids{QString()};
  QStringList labels{textOf(QV_TEXT("Automatic"))};
  // A kind whose models haven't been loaded has no entry, and the list then holds Automatic alone.
  if (const auto it = pelmora_.models().find(m); it != pelmora_.models().end())
    for (const PelmoraModel& model : it->second) {
      ids << model.id;
      labels << (model.manufacturer ? model.displayName + QStringLiteral(" · ") + *model.manufacturer : model.displayName);
    }
  QStringList shownIds;
  for (int i = 0; i < modelPicker_->count(); ++i) shownIds << modelPicker_->itemData(i).toString();
  // Refilled only on a difference, so a refresh while typing leaves the list alone. The kind is
  // compared too, because two kinds can have the same ids, for example when neither has its models
  // yet.
  if (shownIds != ids || modelPicker_->property("kind").toString() != modalityWord(m)) {
    modelPicker_->clear();
    for (int i = 0; i < ids.size(); ++i) modelPicker_->addItem(literalText(labels[i]), ids[i]);
    modelPicker_->setProperty("kind", modalityWord(m));
  }
  const QString stored = UserDefaults::standard().string(aiModelKey(m)).value_or(QString());
  // A stored model that isn't in the list gives index -1 and the box shows no choice. The stored
  // id isn't touched, so the refresh after the models arrive can select it.
  modelPicker_->setCurrentIndex(modelPicker_->findData(stored));
}

// Offers nothing, the frame and each made picture; other results are left out because a model
// can't start from them here.
void AIInspector::refreshStartFrom() {
  QStringList data{QStringLiteral("none"), QStringLiteral("frame")};
  QStringList labels{textOf(QV_TEXT("Nothing")), textOf(QV_TEXT("The frame at the playhead"))};
  for (const QString& path : model_.ai().generated())
    if (canChangeWithAI(path)) {
      data << path;
      labels << QFileInfo(path).completeBaseName();
    }
  QStringList shown;
  for (int i = 0; i < startFrom_->count(); ++i) shown << startFrom_->itemData(i).toString();
  // Comparing the data is enough: a picture's label is derived from its path, and the two fixed
  // entries always come first.
  if (shown != data) {
    startFrom_->clear();
    for (int i = 0; i < data.size(); ++i) startFrom_->addItem(literalText(labels[i]), data[i]);
  }
  const QString current = reference_.kind == AIReference::Kind::file    ? reference_.file
                          : reference_.kind == AIReference::Kind::frame ? QStringLiteral("frame")
                                                                        : QStringLiteral("none");
  startFrom_->setCurrentIndex(startFrom_->findData(current));
}

// The key of a row is the clip's id and start. Moving a clip from 3 to 5 s changes the key and
// rebuilds the rows, which renews the "Starts" text. The volume is left out on purpose: dragging
// its slider changes the document, and a rebuild would replace the slider under the pointer.
void AIInspector::rebuildSounds() {
  std::vector<QString> ids;
  const auto clips = model_.doc() && model_.doc()->audioClips ? *model_.doc()->audioClips : std::vector<AudioClip>{};
  for (const AudioClip& c : clips) ids.push_back(c.id.toString() + QString::number(c.start));
  if (ids == shownSounds_) {
    // With the same rows, a repaint is enough for the sliders to fetch the current volume through
    // their getters.
    for (QWidget* w : sounds_->content()->findChildren<QWidget*>()) w->update();
    return;
  }
  shownSounds_ = ids;
  clearRows(soundList_);
  for (const AudioClip& c : clips) soundList_->addWidget(soundEntry(c));
}

// The handlers keep the clip's id instead of the clip: the reference points into the list copied
// by `rebuildSounds`, which is gone before anything is clicked.
QWidget* AIInspector::soundEntry(const AudioClip& clip) {
  auto* entry = new QWidget;
  entry->setObjectName(QStringLiteral("ai.sound"));
  auto* rows = column(entry, 6);
  rows->setContentsMargins(0, 4, 0, 4);
  const QUuid id = clip.id;

  auto* top = line(6);
  auto* mark = new QLabel(entry);
  mark->setPixmap(symbolPixmap(QStringLiteral("waveform"), 14, Palette::textSecondary.resolve(*this), devicePixelRatioF()));
  auto* name = new QLabel(literalText(QFileInfo(clip.path).fileName()), entry);
  name->setFont(ControlFont{11.5}.font());
  name->setMinimumWidth(0);
  // The name's own width is ignored, so a long file name can't widen the tab; it takes what the
  // symbol and the button leave.
  name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  auto* remove = new InkButton(QStringLiteral("xmark.circle.fill"), Palette::textTertiary, 14, entry);
  remove->setObjectName(QStringLiteral("ai.removeSound"));
  remove->setAccessibleName(textOf(QV_TEXT("Remove sound")));
  remove->setToolTip(textOf(QV_TEXT("Take this sound off the video (the file stays in Generated)")));
  QObject::connect(remove, &QToolButton::clicked, this, [this, id] { model_.blocks().removeAudioClip(id); });
  top->addWidget(mark);
  top->addWidget(name, 1);
  top->addWidget(remove);
  rows->addLayout(top);

  auto* middle = line(6);
  auto* starts = new ToneLabel(Palette::textTertiary, ControlFont{10.5, QFont::Normal, true}, entry);
  starts->setObjectName(QStringLiteral("ai.soundStart"));
  starts->setText(localizedFormat(QStringLiteral("Starts %1$@"), {clockText(clip.start)}));
  QPushButton* toPlayhead = smallButton(QV_TEXT("Move to playhead"), QV_TEXT("Start this sound where the playhead is"), entry);
  toPlayhead->setObjectName(QStringLiteral("ai.moveToPlayhead"));
  // The playhead is read at the click, not when the row was made. The new start changes the row's
  // key, so this button's own row may be replaced as a result, which the delayed deletion in
  // `clearRows` allows.
  QObject::connect(toPlayhead, &QPushButton::clicked, this, [this, id] {
    const double at = model_.playhead();
    model_.blocks().updateAudioClip(id, [at](AudioClip& c) { c.start = at; });
  });
  middle->addWidget(starts);
  middle->addWidget(toPlayhead);
  middle->addStretch(1);
  rows->addLayout(middle);

  // Looks the clip up afresh on each call, so the slider follows changes made elsewhere. If the
  // clip or the document is gone, as can happen for a row still waiting to be deleted, it answers
  // 1.0.
  const auto volume = [this, id] {
    if (model_.doc() && model_.doc()->audioClips)
      for (const AudioClip& c : *model_.doc()->audioClips)
        if (c.id == id) return c.volume;
    return 1.0;
  };
  // The range ends above full volume: 1.5 shows as "150%".
  auto* slider = new SliderRow(QStringLiteral(QV_TEXT("Volume")), {volume, [this, id](const double& v) { model_.blocks().setVolume(v, id); }},
                               {0, 1.5}, volumeText, QStringLiteral(QV_TEXT("How loud this sound is next to your voice")), entry);
  slider->setObjectName(QStringLiteral("ai.soundVolume"));
  rows->addWidget(slider);
  return entry;
}

// Any difference in the paths or their order rebuilds all rows; an unchanged list keeps its
// thumbnails and an open menu.
void AIInspector::rebuildResults() {
  if (model_.ai().generated() == shownResults_) return;
  shownResults_ = model_.ai().generated();
  clearRows(resultList_);
  for (const QString& path : shownResults_) resultList_->addWidget(resultRow(path));
}

// The menu's actions copy the path, because the reference points into `shownResults_`, which the
// next change of the list replaces.
QWidget* AIInspector::resultRow(const QString& path) {
  auto* row = new QWidget;
  row->setObjectName(QStringLiteral("ai.result"));
  row->setProperty("path", path);
  auto* layout = line(8);
  row->setLayout(layout);
  layout->addWidget(new GeneratedThumb(path, row));
  auto* name = new QLabel(literalText(QFileInfo(path).completeBaseName()), row);
  name->setFont(ControlFont{11.5}.font());
  name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  layout->addWidget(name, 1);

  auto* more = new InkButton(QStringLiteral("ellipsis"), Palette::textSecondary, 14, row);
  more->setObjectName(QStringLiteral("ai.resultMenu"));
  more->setAccessibleName(textOf("More"));
  more->setToolTip(textOf(QV_TEXT("Place, change or delete this result")));
  more->setPopupMode(QToolButton::InstantPopup);
  // The button is the parent because `setMenu` doesn't take ownership; this way the menu goes with
  // its row.
  auto* menu = new QMenu(more);
  menu->setToolTipsVisible(true);
  // `this` as the context drops the connection when the inspector is destroyed. The object name is
  // the untranslated title, so an action can be found by the same name in every language.
  const auto item = [&](const char* title, const char* help, std::function<void()> action) {
    QAction* a = menu->addAction(literalText(textOf(title)), this, std::move(action));
    if (help) a->setToolTip(textOf(help));
    a->setObjectName(QString::fromUtf8(title));
    return a;
  };
  item(QV_TEXT("Add at the playhead"), QV_TEXT("Place it on the take again, at the playhead"),
       [this, path] { model_.blocks().addMedia(path, std::nullopt, 1.0); });
  // Video and sound results don't get this entry, in line with the list under "Start from".
  if (canChangeWithAI(path))
    item(QV_TEXT("Change it with AI…"), QV_TEXT("Use this picture as the starting point of a new one"), [this, path] { changeWithAI(path); });
  item("Show in Folder", nullptr, [this, path] { revealOnDesktop(path, this); });
  menu->addSeparator();
  // Deleting changes the list of results, and the rebuild that follows removes the row this menu
  // belongs to; `clearRows` only hides it until the action has returned.
  item("Move to Trash", nullptr, [this, path] { model_.ai().deleteGenerated(path); });
  more->setMenu(menu);
  layout->addWidget(more);
  return row;
}

}  // namespace qv
