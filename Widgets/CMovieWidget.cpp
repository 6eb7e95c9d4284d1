/*
 * Keeps one QMovie per name in the list and paints the current frame of the chosen one. Changing
 * the names or the prefix rebuilds the movies through reload(), which ends in startCurrent();
 * choosing another index goes there directly. Each new frame of the current movie renews the
 * widget's look, and the painting then fetches that frame.
 */
#include "Widgets/CMovieWidget.h"

#include "imagelibrary/TMimeSourceFactory.h"
#include "platform/diagnostics/SystemAssert.h"
#include "platform/files/RegularFileRead.h"

#include <QBuffer>
#include <QMovie>
#include <QPainter>
#include <QStyle>

CMovieWidget::CMovieWidget(QWidget* parent, const char* name) : TPaintedWidget<QLabel>(parent)
{
  if (name)
    setObjectName(QString::fromLatin1(name));
}

CMovieWidget::~CMovieWidget()
{
  // The label must let go of its movie before the movies are deleted.
  QLabel::setMovie(nullptr);
  qDeleteAll(m_movies);
}

void CMovieWidget::init()
{
  // Has an effect only once movies are loaded: with an empty list the index stays at -1 and a
  // later reload() starts nothing.
  setCurrentMovie(0);
}

QMovie* CMovieWidget::movieAt(int index) const
{
  return index >= 0 && index < m_movies.size() ? m_movies[index] : nullptr;
}

QByteArray CMovieWidget::loadSequence(const QString& name, const QString& folder)
{
  QByteArray data = TMimeSourceFactory::defaultFactory()->sequence(name);
  if (!data.isEmpty())
    return data;
  // A sequence of the folder is read as any outside file: only a regular file, to its bound.
  constexpr qint64 kMaxSequenceBytes = qint64(16) << 20;
  // The bound is 16 * 1048576 = 16777216 bytes. A missing file gives empty bytes without a
  // warning; other failures are logged.
  const FileRead read = readRegularFile(folder + name, kMaxSequenceBytes);
  if (!read.ok() && read.result != FileReadResult::Missing)
    qWarning("%s.", qPrintable(read.sentence(folder + name)));
  return read.bytes;
}

void CMovieWidget::setImageFileNameList(const QString& text)
{
  if (text == imageFileNameList())
    return;
  // Empty parts are dropped: "a;;b" gives two movies, at indexes 0 and 1.
  m_names = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
  reload();
}

void CMovieWidget::setPathPrefix(const QString& text)
{
  if (text == m_pathPrefix)
    return;
  m_pathPrefix = text;
  reload();
}

void CMovieWidget::reload()
{
  QLabel::setMovie(nullptr);
  qDeleteAll(m_movies);
  m_movies.clear();
  for (const QString& name : m_names) {
    auto* movie = new QMovie;
    // The movie reads from the buffer as it plays, so the buffer is its child and lives exactly as
    // long.
    auto* buffer = new QBuffer(movie);
    buffer->setData(loadSequence(name, m_pathPrefix));
    buffer->open(QIODevice::ReadOnly);
    // The format is told by the contents: a sequence may be named .mng and hold a GIF file.
    movie->setDevice(buffer);
    SYS_ASSERT(movie->isValid(), "pm");
    movie->setSpeed(m_speed);
    connect(movie, &QMovie::frameChanged, this, [this, movie] {
      if (movie == movieAt(m_current))
        updateErasePixmap(nullptr);
    });
    m_movies.append(movie);
  }
  startCurrent();
}

void CMovieWidget::setCurrentMovie(int index)
{
  if (!SYS_ASSERT(index >= 0, "index >= 0"))
    return;
  // An index past the end is ignored, and choosing the current movie again does not restart it.
  if (index != m_current && index < m_movies.size()) {
    m_current = index;
    startCurrent();
  }
}

void CMovieWidget::toggleMovie(bool second)
{
  setCurrentMovie(second ? 1 : 0);
}

void CMovieWidget::playBackSpeed(bool full)
{
  // Remembered as a percentage, so movies loaded later run at the same speed.
  m_speed = full ? 100 : 50;
  for (QMovie* movie : m_movies)
    movie->setSpeed(m_speed);
}

void CMovieWidget::startCurrent()
{
  QMovie* movie = movieAt(m_current);
  if (!movie)
    return;
  for (QMovie* other : m_movies) {
    if (other != movie)
      other->stop();
  }
  // A stopped movie starts again from its first frame.
  movie->stop();
  QLabel::setMovie(movie);
  movie->start();
  adjustSize();
  updateErasePixmap(nullptr);
}

void CMovieWidget::repaintScreenPrimitive(QPainter& painter, const QRect*)
{
  QMovie* movie = movieAt(m_current);
  if (!movie)
    return;
  const QPixmap frame = movie->currentPixmap();
  if (!frame.isNull())
    painter.drawPixmap(QStyle::alignedRect(layoutDirection(), alignment(), frame.size(), contentsRect()), frame);
}
