// A source of images by file name: the process's default factory, factories added to it, and a
// store of images kept under their names. The default factory answers from its own store first
// and then asks the added factories in the order they were added.
#pragma once

#include "platform/threads/TRecursiveMutex.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtGui/QImage>

class TMimeSourceFactory {
public:
  TMimeSourceFactory();
  virtual ~TMimeSourceFactory();
  TMimeSourceFactory(const TMimeSourceFactory&) = delete;
  TMimeSourceFactory& operator=(const TMimeSourceFactory&) = delete;

  static TMimeSourceFactory* defaultFactory();

  // The image stored under `name`; a null image when there is none. The default factory also
  // asks the added factories.
  virtual QImage data(const QString& name) const;

  // Keeps `image` under `name` (a null image removes the entry).
  void setImage(const QString& name, const QImage& image);

  // The encoded picture sequence (an animated image file) of that name; empty when there is none.
  // The default factory asks the added factories.
  virtual QByteArray sequence(const QString& name) const;

  // Added factories are not owned; remove a factory before deleting it.
  void addFactory(TMimeSourceFactory* factory);
  void removeFactory(TMimeSourceFactory* factory);

protected:
  // The image kept in this factory's own store.
  QImage stored(const QString& name) const;

private:
  mutable TRecursiveMutex m_mutex;
  QMap<QString, QImage> m_store;
  QList<TMimeSourceFactory*> m_factories;
};
