// Checks that every picture name the code asks for is in the manifest: a string literal that is a
// whole picture name ("About.png", a sequence's "reels.gif"), each name of a list of pictures
// joined by ';' (a widget's image list), or a <pixmap> of a form file. Literals joined with + to other
// text and names with a folder are not table lookups and are not checked.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

class TManifest;

class TNameCheck {
public:
  // The names one file's text asks for, with their line numbers.
  struct Use {
    QString name;
    int line;
  };
  static QList<Use> namesIn(const QString& text, bool formFile);

  // One "<file>:<line>: error: ..." per missing name; empty when all are there.
  static QStringList check(const TManifest& manifest, const QStringList& files);
};
