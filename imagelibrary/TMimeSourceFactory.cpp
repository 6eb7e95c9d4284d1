/*
 * Answers a name from the factory's own store, then from the added factories in turn, taking the
 * first non-empty answer. One recursive mutex guards both store and list and stays held while the
 * added factories are asked, so removeFactory() cannot return in the middle of another thread's
 * lookup.
 */
#include "imagelibrary/TMimeSourceFactory.h"

TMimeSourceFactory::TMimeSourceFactory() = default;

TMimeSourceFactory::~TMimeSourceFactory() = default;

TMimeSourceFactory* TMimeSourceFactory::defaultFactory()
{
  static TMimeSourceFactory factory;
  return &factory;
}

QImage TMimeSourceFactory::stored(const QString& name) const
{
  QMutexLocker lock(&m_mutex);
  return m_store.value(name);
}

QImage TMimeSourceFactory::data(const QString& name) const
{
  QMutexLocker lock(&m_mutex);
  QImage image = m_store.value(name);
  // An empty name is looked up in the store alone.
  if (!image.isNull() || name.isEmpty())
    return image;
  for (const TMimeSourceFactory* factory : m_factories) {
    image = factory->data(name);
    if (!image.isNull())
      return image;
  }
  return QImage();
}

QByteArray TMimeSourceFactory::sequence(const QString& name) const
{
  QMutexLocker lock(&m_mutex);
  if (name.isEmpty())
    return QByteArray();
  for (const TMimeSourceFactory* factory : m_factories) {
    const QByteArray data = factory->sequence(name);
    if (!data.isEmpty())
      return data;
  }
  return QByteArray();
}

void TMimeSourceFactory::setImage(const QString& name, const QImage& image)
{
  QMutexLocker lock(&m_mutex);
  if (image.isNull())
    m_store.remove(name);
  else
    m_store.insert(name, image);
}

void TMimeSourceFactory::addFactory(TMimeSourceFactory* factory)
{
  QMutexLocker lock(&m_mutex);
  // Adding itself would make a lookup of an unknown name call itself without end, as the recursive
  // mutex would not stop it.
  if (factory && factory != this && !m_factories.contains(factory))
    m_factories.append(factory);
}

void TMimeSourceFactory::removeFactory(TMimeSourceFactory* factory)
{
  QMutexLocker lock(&m_mutex);
  m_factories.removeAll(factory);
}
