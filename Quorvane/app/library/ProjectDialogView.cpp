/*
 * Shows the project sheet in one of two forms chosen by the constructor: a name field with a
 * confirming button, or a searchable list whose rows act at once. The widgets of the form that
 * isn't built stay null, and the refresh functions, hints() and the key handler test those
 * pointers instead of the dialog kind. Engine notices pass through a comparison of the state last
 * seen before refresh() reads the listings again. User input ends in commit() or in a row's
 * activation, and both close the sheet with accept().
 */
#include "app/library/ProjectDialogView.h"

#include "app/controls/AppearanceFollow.h"
#include "app/controls/Palette.h"
#include "app/controls/SymbolIcon.h"
#include "app/controls/ToneLabel.h"
#include "engine/ProjectControl.h"
#include "engine/StudioStatus.h"
#include "platform/DateText.h"
#include "platform/Localization.h"
#include "platform/HomePath.h"
#include "platform/Paths.h"
#include "takes/Presets.h"
#include "takes/TakeFolders.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <tuple>

namespace qv {

namespace {

const DynamicColor secondaryText = Palette::textTertiary;
const DynamicColor projectRow = Palette::dynamic(0xE3E6EC, 1, 0x0B0D10, 1);
const DynamicColor currentRow = Palette::dynamic(0xE4E7ED, 1, 0x232833, 1);
constexpr int rowHeight = 44;

// Gives the untranslated key; the constructor passes it through localized() for both the window
// title and the heading, so the two can't differ.
QString titleOf(ProjectDialog dialog) {
  switch (dialog) {
    case ProjectDialog::new_: return QStringLiteral(QV_TEXT("New Project"));
    case ProjectDialog::open: return QStringLiteral(QV_TEXT("Open Project"));
    case ProjectDialog::saveAs: return QStringLiteral(QV_TEXT("Save Project As"));
    case ProjectDialog::rename: return QStringLiteral(QV_TEXT("Rename Project"));
  }
  // Reached only by a value the cases don't name. The switch has no default, so a compiler can
  // warn when a new kind of dialog is left out.
  return {};
}

// The primary button's title and hover help; none for opening.
// The confirming button of a sheet: its key and its tooltip's.
struct PrimaryButton {
  QString text;
  QString help;
};

PrimaryButton primaryOf(ProjectDialog dialog) {
  switch (dialog) {
    case ProjectDialog::new_:
      return {QStringLiteral(QV_TEXT("Create")),
              QStringLiteral(QV_TEXT("Create the project and switch to it. The current project is saved first"))};
    case ProjectDialog::saveAs:
      return {QStringLiteral(QV_TEXT("Save")),
              QStringLiteral(QV_TEXT("Save these scenes and settings as a new project and switch to it"))};
    case ProjectDialog::rename:
      return {QStringLiteral("Rename"), QStringLiteral(QV_TEXT("Rename the project and its folder of takes"))};
    case ProjectDialog::open: return {};
  }
  return {};
}

// Trimmed of white space other than line breaks, as the primary button reads it.
QString trimmedName(const QString& text) {
  // `from` and `to` bound a half-open range that shrinks from both ends. In "  a b \n" the front
  // stops at index 2 and the back stays at 7, since a line break isn't blank here, giving "a b
  // \n". Text of blanks alone lets `from` meet `to`, so the second loop doesn't run and the result
  // is empty.
  qsizetype from = 0;
  qsizetype to = text.size();
  const auto blank = [](QChar c) { return c.isSpace() && c != u'\n' && c != u'\r' && c != QChar(0x2028); };
  while (from < to && blank(text[from])) ++from;
  while (to > from && blank(text[to - 1])) --to;
  return text.mid(from, to - from);
}

// One row of the open list: folder symbol, name over its detail line, and the
// "Open" tag on the current project.
QWidget* makeRow(const QString& name, const QString& detail, bool current, QWidget* parent) {
  auto* row = new QWidget(parent);
  // A plain child widget doesn't paint its own background; without this the tone set for the
  // Window role wouldn't show.
  row->setAutoFillBackground(true);
  keepTones(*row, {{QPalette::Window, current ? currentRow : projectRow}});
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(10, 0, 10, 0);
  line->setSpacing(10);
  auto* folder = new QLabel(row);
  folder->setPixmap(symbolIcon(QStringLiteral("folder")).pixmap(16, 16));
  line->addWidget(folder);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(2);
  auto* title = new ToneLabel(Palette::textPrimary, {13, QFont::Medium}, row);
  title->setText(localizedName(name));
  auto* second = new ToneLabel(secondaryText, {11}, row);
  second->setObjectName(QStringLiteral("projectDetail"));
  second->setText(localizedName(detail));
  texts->addWidget(title);
  texts->addWidget(second);
  // The stretch gives the texts all the spare width, which pushes the tag to the row's right edge.
  line->addLayout(texts, 1);
  if (current) {
    auto* tag = new ToneLabel(secondaryText, {11}, row);
    tag->setText(localized(QStringLiteral(QV_TEXT_AS("is open", "Open"))));
    line->addWidget(tag);
  }
  return row;
}

}  // namespace

// commit() calls this again for a rename to tell whether the field was left untouched, so the
// result has to depend on the arguments and the interface language alone. With an English
// interface, "Demo" gives "Demo copy" for saving as and "Demo" for renaming.
QString ProjectDialogView::prefilledName(ProjectDialog dialog, const QString& projectName) {
  switch (dialog) {
    case ProjectDialog::saveAs: return localizedFormat(QStringLiteral("%1$@ copy"), {localizedName(projectName)});
    case ProjectDialog::rename: return localizedName(projectName);
    case ProjectDialog::new_:
    case ProjectDialog::open: return {};
  }
  return {};
}

// Joins one or two parts. Three takes without a preset file give "3 takes · no saved scenes —
// opens with the current ones"; a preset file whose date can't be read adds nothing, leaving the
// take count alone. makeRow() passes the joined line through localizedName().
QString ProjectDialogView::projectDetail(const QString& projectName) {
  const int n = takeCount(projectName);
  QStringList parts{localizedCount(QStringLiteral("%lld takes"), n, QStringLiteral("%lld take"))};
  const QFileInfo preset(projectFolder(projectName) + u'/' + kProjectPresetFile);
  if (!preset.exists()) {
    parts << QStringLiteral(QV_TEXT("no saved scenes \u2014 opens with the current ones"));
  } else if (const QDateTime saved = preset.lastModified(); saved.isValid()) {
    parts << QStringLiteral("saved ") + abbreviatedDateTimeText(saved);
  }
  return parts.join(QStringLiteral(" \u00B7 "));
}

// Keeps the order of `names`, so a search never reorders the list. With "Demo" and "Intro", the
// search " de " is trimmed to "de" and finds "Demo"; blanks alone count as no search and return
// every name.
QStringList ProjectDialogView::matchingProjects(const QStringList& names, const QString& search) {
  const QString query = trimmedName(search);
  if (query.isEmpty()) return names;
  QStringList found;
  for (const QString& name : names)
    if (name.contains(query, Qt::CaseInsensitive)) found << name;
  return found;
}

ProjectStart ProjectDialogView::startFor(int start, const std::optional<QString>& pickedPreset,
                                         const std::vector<SavedPreset>& presets) {
  if (start == 1) return ProjectStart::blank();
  // The empty test has to come before front() below: value_or() evaluates its argument even when a
  // preset was picked, and front() on an empty vector is undefined.
  if (start != 2 || presets.empty()) return ProjectStart::current();
  const QString wanted = pickedPreset.value_or(presets.front().url);
  for (const SavedPreset& preset : presets)
    if (preset.url == wanted) return ProjectStart::fromPreset(preset);
  return ProjectStart::current();  // the pick vanished meanwhile
}

ProjectDialogView::ProjectDialogView(ProjectControl& projects, const StudioStatus& status,
                                     std::function<bool()> isBusy, ProjectDialog dialog, QWidget* parent)
    : QDialog(parent), projects_(projects), isBusy_(std::move(isBusy)), dialog_(dialog) {
  setObjectName(QStringLiteral("projectDialog"));
  setWindowTitle(localized(titleOf(dialog)));
  setFixedWidth(440);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(20, 20, 20, 20);
  column->setSpacing(14);
  // The dialog follows its layout's size hint, so it grows and shrinks as notes and the preset
  // picker are shown or hidden.
  column->setSizeConstraint(QLayout::SetFixedSize);
  auto* title = new ToneLabel(Palette::textPrimary, {17, QFont::DemiBold}, this);
  title->setText(localized(titleOf(dialog)));
  column->addWidget(title);
  // One body is built for each sheet. buildNameForm() connects the field's textChanged to a
  // handler that uses confirm_, which is created only further down, so the field's text must not
  // change before then; prefilling waits for showEvent().
  if (dialog == ProjectDialog::open) buildOpenList(column);
  else buildNameForm(column);

  auto* buttons = new QHBoxLayout;
  auto* cancel = new QPushButton(localized(QStringLiteral("Cancel")), this);
  cancel->setToolTip(localized(QStringLiteral("Close without changes")));
  // Push buttons in a dialog are auto-default unless told otherwise; this keeps Return pressed
  // elsewhere in the sheet from choosing Cancel.
  cancel->setAutoDefault(false);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  buttons->addWidget(cancel);
  buttons->addStretch(1);
  if (dialog != ProjectDialog::open) {
    const PrimaryButton primary = primaryOf(dialog);
    confirm_ = new QPushButton(localized(primary.text), this);
    confirm_->setToolTip(localized(primary.help));
    // Return is handled once, by the sheet itself: a default button would
    // fire after the field's own Return and commit twice.
    confirm_->setAutoDefault(false);
    // Stays off until textChanged brings a name that isn't blank. For saving as and renaming that
    // happens with the prefill in showEvent(); a new project starts with an empty field and waits
    // for typing.
    confirm_->setEnabled(false);
    connect(confirm_, &QPushButton::clicked, this, &ProjectDialogView::commit);
    buttons->addWidget(confirm_);
  }
  column->addLayout(buttons);

  // The listings follow the engine; reading them is left for changes that can
  // alter them.
  const auto follow = [this, seen = std::make_shared<std::tuple<int, int, QString, bool>>()] {
    const ProjectControl& p = projects_;
    // Each connection below holds its own copy of this lambda, but the copies share one `seen`, so
    // a change announced by two groups is read once. `seen` starts as 0, 0, an empty name and
    // false, not as the present state, so the first notice that differs from those values
    // refreshes even if nothing has changed since construction.
    const auto now = std::make_tuple(p.projectsVersion(), p.presetsVersion(), p.projectName(), isBusy_());
    if (now == *seen) return;
    *seen = now;
    refresh();
  };
  // The project control, and the groups that make the studio busy.
  for (auto group : {&StudioStatus::projectsChanged, &StudioStatus::recordingChanged,
                     &StudioStatus::virtualCameraChanged, &StudioStatus::streamChanged})
    connect(&status, group, this, follow);
  // Comes last because it needs the finished widgets: it fills the listings and gives the notes
  // their first visibility.
  refresh();
}

// Returns the label so that the caller can keep it and switch its visibility later. The notes
// share one object name, which lets them be found or styled as a group.
QLabel* ProjectDialogView::addHint(QVBoxLayout* column, const QString& text) {
  auto* hint = new ToneLabel(secondaryText, {11.5}, this);
  hint->setObjectName(QStringLiteral("hint"));
  hint->setWordWrap(true);
  hint->setText(localized(text));
  column->addWidget(hint);
  return hint;
}

// Serves new, save as and rename. Only a new project gets the radios and the preset picker, so
// start_ and presetChoice_ stay null for the other two and refresh() skips them.
void ProjectDialogView::buildNameForm(QVBoxLayout* column) {
  name_ = new QLineEdit(this);
  name_->setPlaceholderText(localized(QStringLiteral("Project name")));
  // Where they really go on this desktop: its videos folder, the home written "~".
  name_->setToolTip(localizedFormat(QStringLiteral("Takes are saved in a folder with this name in %1$@"),
                                    {tildeHomePath(projectsFolder())}));
  column->addWidget(name_);
  // The button judges the trimmed text: "   " leaves it disabled, while a name such as " a "
  // enables it. The text itself is not changed; commit() hands it over as typed.
  connect(name_, &QLineEdit::textChanged, this,
          [this](const QString& text) { confirm_->setEnabled(!trimmedName(text).isEmpty()); });
  // Spaces count as a name here: the engine makes "Untitled" of them.
  connect(name_, &QLineEdit::returnPressed, this, [this] {
    if (!name_->text().isEmpty()) commit();
  });
  if (dialog_ == ProjectDialog::new_) {
    auto* section = new QVBoxLayout;
    section->setSpacing(6);
    auto* label = new ToneLabel(Palette::textSecondary, {12}, this);
    label->setText(localized(QStringLiteral("Start with")));
    section->addWidget(label);
    start_ = new QButtonGroup(this);
    // A label's position becomes its radio's id, and startFor() and refreshPresets() read those
    // ids: 0 these scenes, 1 a fresh setup, 2 a preset. Reordering the labels means changing both
    // functions.
    const char* labels[] = {QV_TEXT("These scenes and settings"), QV_TEXT("A fresh setup"), QV_TEXT("A saved preset")};
    for (int i = 0; i < 3; ++i) {
      auto* radio = new QRadioButton(localized(QString::fromUtf8(labels[i])), this);
      radio->setToolTip(localized(QStringLiteral("What the new project starts with")));
      // The first radio is checked from the start, so checkedId() is 0 and not -1 when the user
      // never touches the choice.
      radio->setChecked(i == 0);
      start_->addButton(radio, i);
      section->addWidget(radio);
    }
    // Holds the picker row and the note that there are no presets; refreshPresets() shows one of
    // the two, and hides this whole part unless the preset radio is chosen.
    presetChoice_ = new QWidget(this);
    auto* choice = new QVBoxLayout(presetChoice_);
    choice->setContentsMargins(0, 0, 0, 0);
    pickerRow_ = new QWidget(presetChoice_);
    auto* pickerRow = new QHBoxLayout(pickerRow_);
    pickerRow->setContentsMargins(0, 0, 0, 0);
    pickerRow->addWidget(new QLabel(localized(QStringLiteral("Preset")), pickerRow_));
    presetPicker_ = new QComboBox(pickerRow_);
    presetPicker_->setToolTip(localized(QStringLiteral("The preset the new project starts from")));
    pickerRow->addWidget(presetPicker_, 1);
    choice->addWidget(pickerRow_);
    noPresets_ = new ToneLabel(secondaryText, {11.5}, presetChoice_);
    noPresets_->setObjectName(QStringLiteral("hint"));
    noPresets_->setText(localized(QStringLiteral("No saved presets yet \u2014 save one from the Scenes list first.")));
    choice->addWidget(noPresets_);
    section->addWidget(presetChoice_);
    column->addLayout(section);
    // activated comes only from the user's choice, not from the refilling in refreshPresets().
    // That keeps pickedPreset_ empty until there is a real pick; currentIndexChanged would record
    // the default as one.
    connect(presetPicker_, &QComboBox::activated, this,
            [this](int index) { pickedPreset_ = presetPicker_->itemData(index).toString(); });
    // Clicking any radio shows or hides the preset part and reads the presets again at that
    // moment.
    connect(start_, &QButtonGroup::idClicked, this, [this] { refreshPresets(); });
  }
  // Renaming gets no busy note; busy_ stays null and refresh() passes over it.
  if (dialog_ != ProjectDialog::rename)
    busy_ = addHint(column, QStringLiteral(QV_TEXT("Stop recording, streaming and the virtual camera first.")));
}

void ProjectDialogView::buildOpenList(QVBoxLayout* column) {
  search_ = new QLineEdit(this);
  search_->setPlaceholderText(localized(QStringLiteral("Search projects")));
  search_->setToolTip(localized(QStringLiteral("Filter projects by name")));
  list_ = new QListWidget(this);
  list_->setFixedHeight(300);
  list_->setSpacing(2);
  list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // A child of the list's viewport, outside any layout, so that it appears inside the empty list.
  // That is why it is placed and sized by hand below.
  noProjects_ = new ToneLabel(secondaryText, {11.5}, list_->viewport());
  noProjects_->setObjectName(QStringLiteral("hint"));
  noProjects_->setText(localized(QStringLiteral("No projects found.")));
  noProjects_->move(10, 10);
  noProjects_->adjustSize();
  column->addWidget(search_);
  column->addWidget(list_);
  busy_ = addHint(column, QStringLiteral(QV_TEXT("Stop recording, streaming and the virtual camera to switch projects.")));
  // Every change of the search text rebuilds the rows, reading the project names and each row's
  // detail again.
  connect(search_, &QLineEdit::textChanged, this, &ProjectDialogView::refreshRows);
  // A row opens its project: the list has no primary button.
  connect(list_, &QListWidget::itemActivated, this, [this](QListWidgetItem* row) {
    // Stops the current project's row, and every row while the studio is busy; refreshRows()
    // clears the enabled flag for both.
    if (!(row->flags() & Qt::ItemIsEnabled)) return;
    // The name is copied out before the call, and `row` must not be used after it: a change
    // announced while opening can run refreshRows(), whose clear() deletes the items.
    projects_.openProject(row->data(Qt::UserRole).toString());
    accept();
  });
  // Forwards a click as an activation, so a click and the keyboard end in the same handler.
  connect(list_, &QListWidget::itemClicked, list_, &QListWidget::itemActivated);
}

// isVisibleTo() asks whether a note would show once the dialog does, so the answer holds before
// the sheet is on screen. It also counts hidden parents: the preset note is left out while
// presetChoice_ is hidden. Notes that this form didn't build are null and skipped.
QStringList ProjectDialogView::hints() const {
  QStringList shown;
  for (QLabel* hint : {noPresets_, noProjects_, busy_})
    if (hint && hint->isVisibleTo(this)) shown << hint->text();
  return shown;
}

void ProjectDialogView::refresh() {
  if (busy_) busy_->setVisible(isBusy_());
  if (list_) refreshRows();
  if (presetChoice_) refreshPresets();
}

void ProjectDialogView::refreshRows() {
  // The current project is known by its folder ("a/b" lives in "a-b"); while
  // the engine is busy no project opens.
  const QString current = sanitizedName(projects_.projectName());
  const bool busy = isBusy_();
  // Deletes the old items, and the selection goes with them; no item pointer may be kept across a
  // refresh.
  list_->clear();
  // Every project has its row; the search hides those it doesn't match.
  const QStringList names = projectNames();
  const QStringList matching = matchingProjects(names, search_->text());
  for (const QString& name : names) {
    // Read aloud as the row shows it; the folder's own name opens it.
    auto* item = new QListWidgetItem(localizedName(name), list_);
    // The item's text is the localized name, which may differ from the folder's; opening has to
    // use the raw name kept here.
    item->setData(Qt::UserRole, name);
    const bool isCurrent = name == current;
    // The flag is what the activation handler checks; disabling the row widget below gives the
    // matching look.
    if (isCurrent || busy) item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    item->setToolTip(isCurrent ? localized(QStringLiteral("This project is open"))
                               : localized(QStringLiteral("Save the current project and open \u201C%1\u201D"))
                                     .arg(localizedName(name)));
    QWidget* row = makeRow(name, projectDetail(name), isCurrent, list_);
    row->setEnabled(!isCurrent && !busy);
    // The row widget covers its item, so it carries the same help.
    row->setToolTip(item->toolTip());
    // The list doesn't measure an item's widget; without a size hint the row would get the height
    // of a plain text item.
    item->setSizeHint({0, rowHeight});
    // From here the list owns the row widget.
    list_->setItemWidget(item, row);
    // Works because the item was created inside list_; hiding an item that belongs to no list does
    // nothing. With "Demo" and "Intro" listed, searching "de" hides only "Intro".
    item->setHidden(!matching.contains(name));
  }
  noProjects_->setVisible(matching.isEmpty());
}

// Refills the picker from the presets on disk without losing the user's pick, which lives in
// pickedPreset_ and not in the combo box. Index 0 is the same preset that startFor() takes by
// default, so what is shown is what gets used.
void ProjectDialogView::refreshPresets() {
  presetChoice_->setVisible(start_->checkedId() == 2);
  const std::vector<SavedPreset> presets = listPresets();
  presetPicker_->clear();
  for (const SavedPreset& preset : presets) presetPicker_->addItem(localizedName(preset.name()), preset.url);
  // The newest shows until the user picks another.
  const int shown = pickedPreset_ ? presetPicker_->findData(*pickedPreset_) : 0;
  // A picked preset that has vanished gives -1 and an empty picker, in step with startFor(), which
  // then falls back to the current scenes.
  presetPicker_->setCurrentIndex(shown);
  pickerRow_->setVisible(!presets.empty());
  noPresets_->setVisible(presets.empty());
}

void ProjectDialogView::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, for instance when a minimized window
  // returns; filling the field then would wipe out what the user typed. Setting the text also
  // fires textChanged, which enables the confirming button.
  if (name_ && !event->spontaneous()) name_->setText(prefilledName(dialog_, projects_.projectName()));
}

// Decides what Return does by where the focus is: the name field has dealt with it itself, a
// focused button is clicked, and anywhere else the sheet commits if its button is enabled. Other
// keys go to QDialog, which closes the sheet on Escape.
void ProjectDialogView::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (!enter) return QDialog::keyPressEvent(event);
  // The name field's Return has committed already (or had nothing to commit).
  if (name_ && focusWidget() == name_) return;
  // Tested before the commit below, so Return on Cancel cancels and Return on a radio selects it.
  if (auto* button = qobject_cast<QAbstractButton*>(focusWidget())) return button->click();
  // For opening confirm_ is null, so Return outside the list and the buttons does nothing here.
  if (confirm_ && confirm_->isEnabled()) commit();
}

void ProjectDialogView::commit() {
  if (committed_) return;
  // Set before the engine call, so a second Return or click, or a call arriving while the engine
  // works, can't run the operation twice.
  committed_ = true;
  ProjectControl& projects = projects_;
  switch (dialog_) {
    case ProjectDialog::new_:
      // The presets are listed anew at this moment, so a preset removed while the sheet was open
      // isn't used.
      projects.newProject(name_->text(), startFor(start_->checkedId(), pickedPreset_, listPresets()));
      break;
    case ProjectDialog::saveAs: projects.saveProjectAs(name_->text()); break;
    case ProjectDialog::rename:
      // Left as shown (a name in the interface's language), the project keeps its name.
      if (name_->text() != prefilledName(dialog_, projects.projectName())) projects.renameProject(name_->text());
      break;
    // Opening has made its engine call in the row's handler; commit() would only close the sheet.
    case ProjectDialog::open: break;
  }
  accept();
}

}  // namespace qv
