// The host's options for its plug-in: --bundle DIR (default: the bundle beside the program's
// folder) and --session FILE (loaded at start when it exists, saved at quit), each at most once.
#pragma once

#include <QString>
#include <QStringList>

struct THostPluginOptions {
  QString bundlePath;
  QString sessionFile;
  QStringList errors;

  static THostPluginOptions parse(const QStringList& arguments);
  // The bundle the build places beside the program's folder.
  static QString defaultBundlePath();
};
