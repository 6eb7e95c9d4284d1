// A call carried to the GUI thread: a custom event that holds a plain function and its arguments.
// The poster allocates it with new and posts it to a one-shot CMarshallDispatcher (CAppServer::MS());
// the toolkit owns it from then on and deletes it after delivery.
#pragma once

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtCore/QString>

class TMarshallEvent : public QEvent {
public:
  // The event types, one per call signature.
  enum : int {
    kCallTarget = QEvent::User + 256,  // 1256: callback(target)
    kCallTargetInt = QEvent::User + 257,  // 1257: callback(target, int)
    kCallTargetULong = QEvent::User + 258,  // 1258: callback(target, unsigned long)
    kCallTargetObject = QEvent::User + 259,  // 1259: callback(target, second object)
    kCallTargetInt3 = QEvent::User + 260,  // 1260: callback(target, int, int, int)
    kCallTargetString = QEvent::User + 261,  // 1261: callback(target, string)
    kFirstType = kCallTarget,
    kLastType = kCallTargetString,
  };

  using Call = void (*)(QObject*);
  using CallInt = void (*)(QObject*, int);
  using CallULong = void (*)(QObject*, unsigned long);
  using CallObject = void (*)(QObject*, QObject*);
  using CallInt3 = void (*)(QObject*, int, int, int);
  using CallString = void (*)(QObject*, QString*);

  TMarshallEvent(QObject* target, Call callback);
  TMarshallEvent(QObject* target, CallInt callback, int value);
  TMarshallEvent(QObject* target, CallULong callback, unsigned long value);
  // The second object is watched through a guard of its own; it is never owned.
  TMarshallEvent(QObject* target, CallObject callback, QObject* second);
  TMarshallEvent(QObject* target, CallInt3 callback, int first, int second, int third);
  // The event owns the string: the poster must not touch it after posting.
  TMarshallEvent(QObject* target, CallString callback, QString* text);
  ~TMarshallEvent() override;

  TMarshallEvent* clone() const override;

  static bool isMarshallType(int type) { return type >= kFirstType && type <= kLastType; }

  // Runs the stored call; a target (or second object) deleted since posting arrives as null.
  void process();

  QObject* target() const { return m_target.data(); }

private:
  TMarshallEvent(const TMarshallEvent& other);
  TMarshallEvent& operator=(const TMarshallEvent&) = delete;

  QPointer<QObject> m_target;
  union {
    Call call;
    CallInt callInt;
    CallULong callULong;
    CallObject callObject;
    CallInt3 callInt3;
    CallString callString;
  } m_callback;
  // The first argument, by type; wide enough for a pointer on a 64-bit machine.
  union {
    int intValue;
    unsigned long ulongValue;
    QPointer<QObject>* second;
    QString* text;
  } m_first;
  qint32 m_secondInt = 0;
  qint32 m_thirdInt = 0;
};
