#include "KernelLayer/dialogs/DesktopViewer.h"

#include <QDesktopServices>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace NS_DesktopViewer {
namespace {

constexpr int kQueryMs = 5000;

// Whether the desktop names a program for the type; a registry that cannot be asked leaves it to
// the opener.
bool hasProgramFor(const QString& mimeType)
{
  const QString registry = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (registry.isEmpty())
    return true;
  QProcess query;
  query.setProcessChannelMode(QProcess::SeparateChannels);
  query.start(registry, {QStringLiteral("query"), QStringLiteral("default"), mimeType});
  if (!query.waitForFinished(kQueryMs)) {
    query.kill();
    query.waitForFinished(kQueryMs);
    return true;
  }
  return !query.readAllStandardOutput().trimmed().isEmpty();
}

}  // namespace

bool openDocument(const QUrl& url)
{
  if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
    return false;
  if (url.isLocalFile() && !hasProgramFor(QMimeDatabase().mimeTypeForFile(url.toLocalFile()).name()))
    return false;
  return QDesktopServices::openUrl(url);
}

}  // namespace NS_DesktopViewer
