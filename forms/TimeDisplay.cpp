#include "forms/TimeDisplay.h"

#include "Widgets/CTimeDisplay.h"

#include <QGridLayout>
#include <QLayout>

namespace {

// The window's children: the one counter in the layout's only cell.
struct TCounterRow {
  const char* name;
  int row;
  int column;
};
constexpr TCounterRow kCounter{"cTimeDisplay1", 0, 0};

}  // namespace

TimeDisplay::TimeDisplay(QWidget* parent, const char* name, WFlags) : QWidget(parent)
{
  setObjectName(QString::fromLatin1(name ? name : "TimeDisplay"));
  TimeDisplayLayout = new QGridLayout(this);
  TimeDisplayLayout->setObjectName(QStringLiteral("TimeDisplayLayout"));
  TimeDisplayLayout->setContentsMargins(0, 0, 0, 0);
  TimeDisplayLayout->setSpacing(0);
  TimeDisplayLayout->setSizeConstraint(QLayout::SetFixedSize);

  cTimeDisplay1 = new CTimeDisplay(this, kCounter.name);
  QPalette palette = cTimeDisplay1->palette();
  palette.setColor(cTimeDisplay1->foregroundRole(), QColor::fromRgb(kCounterText));
  palette.setColor(cTimeDisplay1->backgroundRole(), QColor::fromRgb(kCounterBackground));
  cTimeDisplay1->setPalette(palette);
  QFont font = cTimeDisplay1->font();
  font.setPointSize(kCounterPointSize);
  cTimeDisplay1->setFont(font);
  TimeDisplayLayout->addWidget(cTimeDisplay1, kCounter.row, kCounter.column);

  languageChange();
  resize(QSize(kFirstWidth, kFirstHeight).expandedTo(minimumSizeHint()));
  init();
}

TimeDisplay::~TimeDisplay() = default;

void TimeDisplay::init()
{
  // The counter is drawn whole into its own picture; the window is never erased under it.
  setAttribute(Qt::WA_StaticContents, true);
  setAttribute(Qt::WA_OpaquePaintEvent, true);
  // The window keeps the counter's size.
  const QSize size = cTimeDisplay1->sizeHint();
  cTimeDisplay1->resize(size);
  setFixedSize(size);
}

void TimeDisplay::languageChange()
{
  setWindowTitle(tr("Timecode Counter"));
}
