/*
 * Maps a parameter value to a loaded picture and shows it through the erase picture of the paint
 * base. connectMemAPI registers the widget and makes a first reading; process then reads the
 * parameter and passes it to setValue, which makes the base look up the picture again through
 * lookupPixmapInCache. A changed name list or prefix reloads the pictures and refreshes the same
 * way.
 */
#include "Widgets/StateDisplayWidget.h"

#include "KernelLayer/support/Utilities.h"
#include "KernelLayer/values/ServerValues.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QMouseEvent>
#include <QPainter>

const char* const StateDisplayWidget::kPlaceholder = "pello.png";

StateDisplayWidget::StateDisplayWidget(QWidget* parent, const char* name) : TPaintedWidget<QFrame>(parent)
{
  if (name)
    setObjectName(QString::fromLatin1(name));
  setNumDefaultKind(0);
  setUndoEnable(false);
  setFocusPolicy(Qt::ClickFocus);
}

StateDisplayWidget::~StateDisplayWidget()
{
  // Ends the binding that connectMemAPI may have made with this object as observer.
  unbindFromServer();
}

int StateDisplayWidget::pictureIndex(int value) const
{
  // With boolean logic 5 shows picture 1; without it 12 is clamped to 8, and the negative
  // kUnsetValue to 0.
  if (m_booleanLogic && value != 0)
    value = 1;
  return NS_Utilities::clip(value, 0, kPictures - 1);
}

void StateDisplayWidget::setImageList(const QString& text)
{
  if (text == imageList())
    return;
  m_names = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
  loadImages();
}

void StateDisplayWidget::setPathPrefix(const QString& text)
{
  if (text == m_pathPrefix)
    return;
  m_pathPrefix = text;
  loadImages();
}

void StateDisplayWidget::loadImages()
{
  // At most eight names are loaded, so the ninth picture never comes from the list.
  const int n = std::min<int>(int(m_names.size()), kLoadedNames);
  // The names are loaded in order up to the first that cannot be found; from there on the
  // placeholder stands in for every state without a picture.
  int missing = n;
  for (int i = 0; i < n; ++i) {
    QString name = m_names[i];
    m_images[i] =
        m_pathPrefix.isEmpty() ? NS_Utilities::loadPixmap(name) : NS_Utilities::loadPixmap(name, &m_pathPrefix);
    if (m_images[i].isNull()) {
      missing = i;
      break;
    }
  }
  if (missing < kPictures) {
    QString placeholder = QString::fromLatin1(kPlaceholder);
    const QPixmap stand = NS_Utilities::loadPixmap(placeholder);
    for (int i = missing; i < kPictures; ++i) {
      if (m_images[i].isNull())
        m_images[i] = stand;
    }
  }
  // sizeHint depends on the first two pictures, so the layout must ask again.
  updateGeometry();
  useLookPixmap();
}

void StateDisplayWidget::setValue(int value)
{
  if (!SYS_ASSERT(mainThreadRunning(), "mainThreadRunning()"))
    return;
  if (value == m_value)
    return;
  // Must be set before the refresh, which looks up the picture for m_value.
  m_value = value;
  useLookPixmap();
}

// Leaves m_value and the picture alone; those change through setValue.
void StateDisplayWidget::setValueFromData(int value)
{
  if (memAPIReady() && m_memapi)
    m_memapi->setIndParam(mem_library(), mem_element(), mem_index(), mem_channel(), value,
                          TServerValues::dirtyAllFlags());
}

QSize StateDisplayWidget::sizeHint() const
{
  if (!m_images[0].isNull())
    return m_images[0].size();
  if (!m_images[1].isNull())
    return m_images[1].size();
  return QSize(15, 15);
}

void StateDisplayWidget::connectMemAPI()
{
  incSilent();
  if (memAPIReady() && m_memapi) {
    m_memapi->registerObserver(this, uniqueKey());
    // Called directly so that the current value is shown without waiting for a notification.
    process(nullptr, ERegularCase, 0);
  }
  decSilent();
}

void StateDisplayWidget::process(const UINT8*, int operation, UInt32)
{
  if (operation != ERegularCase || !enterProcess())
    return;
  clrReloadRequested();
  setValue(int(readMemAPIValue()));
}

void StateDisplayWidget::mousePressEvent(QMouseEvent* event)
{
  if (event->button() == Qt::LeftButton)
    m_pressed = 1;
  QFrame::mousePressEvent(event);
}

void StateDisplayWidget::mouseReleaseEvent(QMouseEvent* event)
{
  if (event->button() == Qt::LeftButton && m_pressed) {
    // Cleared before the signal, so one press gives at most one click.
    m_pressed = 0;
    emit clicked(mem_absCh());
  }
  QFrame::mouseReleaseEvent(event);
}

void StateDisplayWidget::repaintScreenPrimitive(QPainter& painter, const QRect*)
{
  const QPixmap picture = pixmapObject(m_value);
  if (!picture.isNull())
    painter.drawPixmap(0, 0, picture);
}
