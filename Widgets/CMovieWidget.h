// Plays one of several picture sequences (turning tape reels, for example) in a label: one movie
// per file name, the first two switched by a boolean, at full or half speed. A sequence is taken
// from the built-in image library, else from the file pathPrefix + name.
#pragma once

#include "Widgets/base/CWidgetPaintBase.h"
#include "Widgets/base/TPaintedWidget.h"

#include <QLabel>
#include <QList>
#include <QStringList>

class QMovie;

class CMovieWidget : public TPaintedWidget<QLabel> {
  Q_OBJECT
  Q_PROPERTY(QString imageFileNameList READ imageFileNameList WRITE setImageFileNameList)
  Q_PROPERTY(QString pathPrefix READ pathPrefix WRITE setPathPrefix)

public:
  explicit CMovieWidget(QWidget* parent = nullptr, const char* name = nullptr);
  ~CMovieWidget() override;

  QSize sizeHint() const override { return QSize(530, 37); }
  // Chooses the first sequence.
  void init();

  int currentMovie() const { return m_current; }
  int movieCount() const { return int(m_movies.size()); }
  QMovie* movieAt(int index) const;
  int speed() const { return m_speed; }
  // The bytes of a sequence: the built-in one of that name, else the file folder + name; empty when
  // neither exists.
  static QByteArray loadSequence(const QString& name, const QString& folder);

  void repaintScreenPrimitive(QPainter& painter, const QRect* clip) override;

public slots:
  QString imageFileNameList() const { return m_names.join(QLatin1Char(';')); }
  QString pathPrefix() const { return m_pathPrefix; }
  void setImageFileNameList(const QString& text);
  void setPathPrefix(const QString& text);
  void setCurrentMovie(int index);
  void toggleMovie(bool second);
  void playBackSpeed(bool full);

private:
  void reload();
  void startCurrent();

  QStringList m_names;
  QString m_pathPrefix;
  QList<QMovie*> m_movies;  // owned
  int m_current = -1;
  int m_speed = 100;
};
