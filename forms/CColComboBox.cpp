/*
 * Fills a combo box with text-less picture items and paints the closed box from pixmaps instead of
 * the style's own drawing. The current index picks the swatch that is laid over the frame, so item
 * order and picture order must stay the same.
 */
#include "forms/CColComboBox.h"

#include "KernelLayer/dialogs/EmbeddedPageDialogs.h"
#include "KernelLayer/support/Utilities.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QPainter>

const char* const CColComboBox::kSwatches[kNumColours] = {
    "Lib_LcdGreen.png", "Lib_LcdYellow.png", "Lib_LcdMagenta.png", "Lib_LcdCyan.png", "Lib_LcdWhite.png",
};
const char* const CColComboBox::kFrame = "Lib_LcdFrame.png";
const char* const CColComboBox::kGreyFrame = "Lib_LcdFrameGrey.png";

CColComboBox::CColComboBox(QWidget* parent, const char* name) : TPaintedWidget<QComboBox>(parent)
{
  if (name)
    setObjectName(QString::fromLatin1(name));
  setFixedSize(46, 18);
  for (const char* swatch : kSwatches)
    addItem(QIcon(NS_Utilities::loadPixmap(swatch)), QString());
  setIconSize(QSize(38, 14));
  connect(this, &QComboBox::currentIndexChanged, this, [this] { updateErasePixmap(nullptr); });
}

void CColComboBox::repaintScreenPrimitive(QPainter& p, const QRect*)
{
  if (!isEnabled()) {
    p.drawPixmap(0, 0, NS_Utilities::loadPixmap(kGreyFrame));
    return;
  }
  p.drawPixmap(0, 0, NS_Utilities::loadPixmap(kFrame));
  const int i = currentIndex();
  // With nothing selected the index is -1, and the bare frame is left without a swatch.
  if (i >= 0 && i < kNumColours)
    p.drawPixmap(QPoint(2, 2), NS_Utilities::loadPixmap(kSwatches[i]), QRect(0, 0, 35, 14));
}

void CColComboBox::showPopup()
{
  // view() creates the list's container if needed, so its window can be prepared before the base
  // class shows it.
  NS_Utilities::detachFromEmbeddedFrame(view()->window());
  QComboBox::showPopup();
}
