// The image manifest: one picture per line,
//   <name> <width> <height> <depth> <kind> [key=value | key="value with blanks" | flag]...
// Names end in .png, those of picture sequences (kind sequence) in .gif or .mng. '#' starts a comment. Flags: alpha
// (the picture keeps an alpha channel; 32-bit only), duplicate (a second record under a name already listed; the first
// one is the one served).
#pragma once

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>

struct TImageSpec {
  QString name;
  int width = 0;
  int height = 0;
  int depth = 32;
  QString kind;
  QMap<QString, QString> options;
  bool alpha = false;
  bool duplicate = false;
  int line = 0;

  QString option(const QString& key, const QString& fallback = QString()) const { return options.value(key, fallback); }
};

class TManifest {
public:
  // Reads and checks the manifest; false with `error` set ("<file>:<line>: ...") on the first fault.
  bool load(const QString& path, QString* error);

  const QList<TImageSpec>& images() const { return m_images; }
  bool contains(const QString& name) const;

private:
  QList<TImageSpec> m_images;
};
