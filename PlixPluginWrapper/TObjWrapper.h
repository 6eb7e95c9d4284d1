// A toolkit object that carries a plain, uncounted pointer to a component, so that the component
// can be the target of a call carried to the GUI thread.
#pragma once

#include <QObject>

template <class T>
class TObjWrapper : public QObject {
public:
  explicit TObjWrapper(T* object) : QObject(nullptr), m_obj(object) {}
  T* obj() const { return m_obj; }

private:
  T* m_obj;
};
