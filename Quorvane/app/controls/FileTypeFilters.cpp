/*
 * Expands MIME types and groups into glob patterns and fills a file dialog's filter list with
 * them.
 */
#include "app/controls/FileTypeFilters.h"

#include <QFileDialog>
#include <QImageReader>
#include <QMimeDatabase>

namespace qv {

namespace {

bool isGroup(const QString& type) { return type.endsWith(QLatin1String("/*")); }

QStringList groupMembers(const QString& group) {
  QStringList names;
  if (group == QLatin1String("image/*")) {
    for (const QByteArray& name : QImageReader::supportedMimeTypes()) names << QString::fromLatin1(name);
    return names;
  }
  const QString prefix = group.chopped(1);
  for (const QMimeType& type : QMimeDatabase().allMimeTypes())
    if (type.name().startsWith(prefix)) names << type.name();
  return names;
}

}  // namespace

QStringList fileTypePatterns(const QStringList& mimeTypes) {
  QMimeDatabase database;
  // Several types may list the same pattern; its first occurrence fixes its place.
  QStringList patterns;
  for (const QString& type : mimeTypes)
    for (const QString& name : isGroup(type) ? groupMembers(type) : QStringList{type})
      for (const QString& pattern : database.mimeTypeForName(name).globPatterns())
        if (!patterns.contains(pattern)) patterns << pattern;
  return patterns;
}

void offerFileTypes(QFileDialog& dialog, const QString& allLabel, const QStringList& mimeTypes) {
  QStringList named;
  for (const QString& type : mimeTypes)
    if (!isGroup(type)) named << type;
  // Groups are left out because they are no MIME types of their own. Qt replaces the dialog's name
  // filters with one per named type, so the combined entry can only be put in front afterwards.
  dialog.setMimeTypeFilters(named);
  const QString all = allLabel + QStringLiteral(" (") + fileTypePatterns(mimeTypes).join(u' ') + u')';
  dialog.setNameFilters(QStringList{all} + dialog.nameFilters());
  dialog.selectNameFilter(all);
}

}  // namespace qv
