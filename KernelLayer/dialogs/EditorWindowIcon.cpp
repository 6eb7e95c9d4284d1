/*
 * Scales the built-in picture into one multi-size icon and sets it application-wide, a property on
 * the application object marking it done.
 */
#include "KernelLayer/dialogs/EditorWindowIcon.h"

#include "KernelLayer/support/ModelName.h"
#include "KernelLayer/support/Utilities.h"

#include <QApplication>
#include <QPixmap>
#include <QThread>

namespace NS_Utilities {
namespace {

// The sizes a window manager and a task bar use, drawn smooth from the picture.
constexpr int kIconSizes[] = {16, 32, 48, 64};

}  // namespace

QIcon editorWindowIcon()
{
  const QPixmap picture = loadPixmap(kModelIcon);
  QIcon icon;
  if (picture.isNull())
    return icon;
  // Proportions are kept: a 128 by 64 picture gives 16 by 8 for size 16.
  for (const int size : kIconSizes)
    icon.addPixmap(picture.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  icon.addPixmap(picture);
  return icon;
}

void useEditorWindowIcon()
{
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!app || QThread::currentThread() != app->thread() || app->property("tovraEditorIcon").toBool())
    return;
  const QIcon icon = editorWindowIcon();
  // The property stays unset when the picture did not load, so a later call tries again.
  if (icon.isNull())
    return;
  QApplication::setWindowIcon(icon);
  app->setProperty("tovraEditorIcon", true);
}

}  // namespace NS_Utilities
