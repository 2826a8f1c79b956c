#pragma once
// The file types an open dialog offers: first every type at once under one
// label ("All images", "All videos"), chosen when the dialog opens, then each
// type on its own. A type ending in "/*" stands for every type of that group
// this program reads: the pictures Qt's image readers take, or any video (the
// media library reads nearly every one).
//
// Thread: main.

#include <QString>
#include <QStringList>

class QFileDialog;

namespace qv {

// The glob patterns of `mimeTypes`, each once, in order.
QStringList fileTypePatterns(const QStringList& mimeTypes);

void offerFileTypes(QFileDialog& dialog, const QString& allLabel, const QStringList& mimeTypes);

}  // namespace qv
