// The undo side of the device server: the undo and redo stacks of parameter records taken from bound
// objects before a change, the clipboard, and the copy and paste of whole console channels.
//
// The stacks, the clipboard and the last undo object are touched on the GUI thread only; killUndo()
// and emptyClipboard() carry themselves there. A file that records or replays undo steps includes
// this header; the windows, the menus and the document stay in BasicMemAPI.h.
#pragma once

#include "KernelLayer/values/ServerValues.h"

#include <QList>
#include <QPointer>

class QBuffer;
class TMemProxy;

class TServerUndo : public TServerValues {
  Q_OBJECT

public:
  TServerUndo(IMIDIPortAccessor* ports, const char* name);
  ~TServerUndo() override;

  enum { kUndoDepth = 1024 };
  using TRecordStack = QList<QBuffer*>;  // oldest first; each stack owns its buffers
  // A new buffer (closed) holding the records the object's copyParameters writes; the caller owns it.
  static QBuffer* save4undo(TMemProxy* object, unsigned long flags);
  // The same for up to count objects of list, stopping at the first null entry, in one buffer.
  static QBuffer* save4undo(TMemProxy** list, int count, unsigned long flags);
  // Takes the buffer onto the undo (toUndo) or redo stack; false when it repeated the top of the
  // undo stack (the older top is dropped, the depth unchanged).
  virtual bool pushUndoObject(QBuffer* buffer, bool toUndo, bool flushRedo, bool fromUndoRedo);
  virtual void performUndoRedo(bool undo);
  virtual const TRecordStack& undoData() const { return m_undoStack; }
  virtual const TRecordStack& redoData() const { return m_redoStack; }
  virtual void killClipboard();
  virtual void pushClipboard(QBuffer* buffer);
  // killClipboard() on the GUI thread, carried there from another thread.
  void emptyClipboard();
  QBuffer* clipboardStreams() const { return m_clipboardStreams; }
  // The bound object whose key or wheel gesture was recorded last, and the timer that ends its step.
  TMemProxy* lastUndoObject() const { return m_lastUndoObject; }
  QTimer* undoTimer() const { return m_undoTimer; }
  // Whole console channels through the model's channel copy buffer (MemAPIChannelCopy.cpp); the
  // server without a model has none: false and E_FAIL.
  virtual bool hasChannelCopyBuffer() const { return false; }
  virtual long copyChannel(int channel);
  virtual long pasteChannel(int channel);

public slots:
  void doUndo();
  void doRedo();
  // Empties the undo and redo stacks (on the GUI thread; carried there from another thread).
  void killUndo(int);
  void killUndo();
  // Forgets the last undo object: the next key or wheel gesture starts a new undo step.
  void newUndoAction();

protected:
  // Empties both stacks and the clipboard and forgets the last undo object.
  void deleteUndoRecords();
  // Takes the records from before a gesture (owned from here on) onto the undo stack when the
  // object's records now differ from them; a gesture that changed nothing leaves no step.
  bool pushIfChanged(QBuffer* before, TMemProxy* object, unsigned long flags);
  // Holds the records of a mouse gesture's object from before its press; the receiver is the
  // widget that took the press (and takes its release). A gesture still held is settled first.
  void holdPressGesture(QObject* receiver, TMemProxy* object, unsigned long flags);
  // Ends the held mouse gesture: its step is kept when the gesture changed the object.
  void settlePressGesture(unsigned long flags);

  // The gesture being recorded (GestureUndo.cpp): its object, guarded when it is a
  // QObject, and the timer that ends its step (child of the server).
  QPointer<QObject> m_lastUndoObjectGuard;
  TMemProxy* m_lastUndoObject = nullptr;
  QTimer* m_undoTimer = nullptr;
  // The mouse gesture under way: the widget that took the press, its bound object (guarded when
  // it is a QObject) and the object's records from before the press.
  QPointer<QObject> m_pressReceiver;
  QPointer<QObject> m_pressObjectGuard;
  TMemProxy* m_pressObject = nullptr;
  QBuffer* m_pressRecords = nullptr;

private:
  TRecordStack m_undoStack;
  TRecordStack m_redoStack;
  QBuffer* m_clipboardStreams = nullptr;
};

// The undo side of a server known here by its name only (defined with the server).
TServerUndo* serverUndo(TMemAPIBasic* server);
