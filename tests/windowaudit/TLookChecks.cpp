#include "TLookChecks.h"

#include "TAuditWording.h"

#include "KernelLayer/dialogs/UserDialogs.h"
#include "KernelLayer/support/Utilities.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QButtonGroup>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDockWidget>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QScrollBar>
#include <QTabBar>
#include <QToolButton>

namespace NS_WindowAudit {
namespace {

// What a fade may differ by from the window's own picture faded once: the restore that reads the
// picture shows every direct child, also those a view mode had hidden.
constexpr double kFadeSlack = 8;
// Below this a face reads as dark, above the other as light (HSV value of 255).
constexpr double kDarkFace = 0.4 * 255;
constexpr double kLightFace = 0.6 * 255;

// A widget of the toolkit's own kind with a face of its own: the editor's widgets derived from
// them draw their pictures, and plain labels and frames lie over the window's picture.
bool isToolkitFace(const QWidget* w)
{
  if (w->metaObject()->className()[0] != 'Q' && !qobject_cast<const QMenu*>(w))
    return false;
  return qobject_cast<const QMenu*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QHeaderView*>(w) ||
         qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractButton*>(w) ||
         qobject_cast<const QDockWidget*>(w) || qobject_cast<const QDialog*>(w) || qobject_cast<const QTabBar*>(w) ||
         qobject_cast<const QGroupBox*>(w) || qobject_cast<const QScrollBar*>(w);
}

// The widget's own face as it draws it, without its children.
QImage faceOf(const QWidget* w)
{
  QPixmap picture(w->size());
  picture.fill(Qt::black);
  const_cast<QWidget*>(w)->render(&picture, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  return picture.toImage();
}

QImage pictureOf(const QWidget* w)
{
  return const_cast<QWidget*>(w)->grab().toImage();
}

}  // namespace

double meanValue(const QImage& picture)
{
  const QImage image = picture.convertToFormat(QImage::Format_RGB32);
  if (image.isNull() || image.width() == 0 || image.height() == 0)
    return 0;
  double sum = 0;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      sum += qMax(qRed(line[x]), qMax(qGreen(line[x]), qBlue(line[x])));
  }
  return sum / (double(image.width()) * image.height());
}

QStringList auditGreyed(QWidget* window, const QString& windowName)
{
  auto* cover = window->findChild<QWidget*>(QLatin1String(NS_Utilities::kDisabledCoverName));
  if (!cover || !cover->isVisibleTo(window))
    return {};
  const double greyed = meanValue(pictureOf(cover));
  NS_Utilities::hideShowWidgets(false, window, false);
  QPixmap own = window->grab(), faded;
  NS_Utilities::adjustImageLevels(own, faded, NS_Utilities::kDisabledSaturationFactor,
                                  NS_Utilities::kDisabledValueFactor);
  NS_Utilities::hideShowWidgets(true, window, false);
  const double once = meanValue(faded.toImage());
  if (greyed <= once + kFadeSlack)
    return {};
  return {QStringLiteral("%1: greyed out, it is lighter (mean value %2) than its own picture faded once (%3)")
              .arg(windowName)
              .arg(greyed, 0, 'f', 1)
              .arg(once, 0, 'f', 1)};
}

QStringList auditLitKeys(const QWidget* window, const QString& windowName)
{
  QStringList failures;
  for (const QButtonGroup* group : window->findChildren<QButtonGroup*>()) {
    QStringList lit;
    int keys = 0;
    for (const QAbstractButton* key : group->buttons()) {
      if (!key->isVisibleTo(window) || !key->isCheckable())
        continue;
      ++keys;
      if (key->isChecked())
        lit << pathOf(key, window);
    }
    const bool exclusiveKeys = group->exclusive() || keys == int(group->buttons().size());
    if (exclusiveKeys && lit.size() > 1)
      failures << QStringLiteral("%1: %2: %3 keys of one group are lit: %4")
                      .arg(windowName, group->objectName())
                      .arg(lit.size())
                      .arg(lit.join(QStringLiteral(", ")));
  }
  return failures;
}

QStringList auditLightWidgets(const QWidget* window, const QString& windowName, bool ownFace)
{
  QStringList failures;
  const double face = meanValue(faceOf(window));
  if (ownFace && face > kLightFace)
    failures << QStringLiteral("%1: its face is light (mean value %2) beside the panel's dark windows")
                    .arg(windowName)
                    .arg(face, 0, 'f', 1);
  if (face > kDarkFace)
    return failures;
  for (const QWidget* child : window->findChildren<QWidget*>()) {
    if (!child->isVisibleTo(window) || child->isWindow() || !isToolkitFace(child) || child->size().isEmpty())
      continue;
    const double value = meanValue(faceOf(child));
    if (value > kLightFace)
      failures << QStringLiteral("%1: %2: is light (mean value %3) in a dark window")
                      .arg(windowName, pathOf(child, window))
                      .arg(value, 0, 'f', 1);
  }
  return failures;
}

QStringList auditCaption(const QWidget* box, const QString& windowName)
{
  // A message box is sized by the editor, whatever its constraints say (the toolkit fixes every
  // box's size to its contents); a dialog of a fixed size keeps the size its form gives it.
  const bool fixed = box->minimumSize() == box->maximumSize();
  if (!qobject_cast<const QMessageBox*>(box) && (!qobject_cast<const QDialog*>(box) || fixed))
    return {};
  const int room = NS_Utilities::captionRoom(box->windowTitle());
  if (box->width() >= room)
    return {};
  return {QStringLiteral("%1: the caption \"%2\" needs %3 px on a title bar, the box is %4 px wide")
              .arg(windowName, box->windowTitle())
              .arg(room)
              .arg(box->width())};
}

}  // namespace NS_WindowAudit
