// The undo and redo stacks of the device server and its clipboard: buffers of parameter records
// taken from bound objects before a change, and the snapshots that undo and redo take of each other.
#include "KernelLayer/undo/ServerUndo.h"

#include "KernelLayer/proxies/MemProxy.h"
#include "KernelLayer/proxies/ParamInfo.h"
#include "KernelLayer/support/Utilities.h"
#include "appserver/TMarshallEvent.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QBuffer>
#include <QDataStream>
#include <QTimer>

namespace {

// Runs when the marshalled event is delivered on the GUI thread; an object that is no TServerUndo
// casts to null and nothing happens.
void killUndo_bridge(QObject* object)
{
  if (auto* server = qobject_cast<TServerUndo*>(object))
    server->killUndo();
}

void deleteAll(TServerUndo::TRecordStack& stack)
{
  qDeleteAll(stack);
  stack.clear();
}

void killClipboard_bridge(QObject* object)
{
  if (auto* server = qobject_cast<TServerUndo*>(object))
    server->killClipboard();
}

}  // namespace

TServerUndo::TServerUndo(IMIDIPortAccessor* ports, const char* name) : TServerValues(ports, name) {}

TServerUndo::~TServerUndo()
{
  // Deletes directly, without the thread hop and the signal of killUndo().
  deleteUndoRecords();
}

QBuffer* TServerUndo::save4undo(TMemProxy* object, unsigned long flags)
{
  // The single object is passed as a list of one, so a null object gives an empty buffer, not a
  // null one.
  return save4undo(&object, 1, flags);
}

QBuffer* TServerUndo::save4undo(TMemProxy** list, int count, unsigned long flags)
{
  auto* buffer = new QBuffer;
  buffer->open(QIODevice::WriteOnly);
  {
    // The inner scope ends the stream before the buffer it writes to is closed.
    QDataStream stream(buffer);
    for (int i = 0; list && i < count && list[i]; ++i)
      list[i]->copyParameters(stream, flags);
  }
  buffer->close();
  return buffer;
}

bool TServerUndo::pushUndoObject(QBuffer* buffer, bool toUndo, bool flushRedo, bool fromUndoRedo)
{
  bool result = true;
  // Refused before anything else is touched: the redo stack survives a null buffer.
  if (!buffer)
    return false;
  // A fresh edit makes the redo steps stale. performUndoRedo passes false here, or the first undo
  // or redo would throw away the redo steps still waiting.
  if (flushRedo) {
    deleteAll(m_redoStack);
    emit undoStackFlushRedo();
  }
  TRecordStack& target = toUndo ? m_undoStack : m_redoStack;
  // Only the undo stack is checked for a repeat, byte for byte against its top. The older twin is
  // deleted and the new buffer takes its place, so the caller's buffer is owned by the stack in
  // either case.
  if (toUndo && !m_undoStack.isEmpty() && m_undoStack.last()->data() == buffer->data()) {
    delete m_undoStack.takeLast();
    result = false;
  }
  target.append(buffer);
  if (toUndo)
    emit undoStackChange(true, fromUndoRedo);
  // The 1025th buffer pushes out the oldest one. That shifts each remaining step by one place, so
  // listeners are told to rebuild rather than to add.
  if (target.size() > kUndoDepth) {
    delete target.takeFirst();
    emit undoStackRebuild();
  }
  return result;
}

void TServerUndo::performUndoRedo(bool undo)
{
  TRecordStack& stack = undo ? m_undoStack : m_redoStack;
  if (stack.isEmpty())
    return;
  // Ownership passes from the stack to this method, which deletes the buffer after the replay.
  QBuffer* records = stack.takeLast();
  SYS_ASSERT(records, "urData");
  if (!records)
    return;

  // The opposite snapshot: the same addresses with the values they have now.
  auto* snapshot = new QBuffer;
  snapshot->open(QIODevice::WriteOnly);
  records->open(QIODevice::ReadOnly);
  {
    QDataStream in(records);
    QDataStream out(snapshot);
    TParamInfo record;
    // Each record keeps its address and gets the current value in the copy. If a record holds 10
    // and the parameter stands at 40, the snapshot stores 40 and the replay below writes 10, so
    // the opposite step can bring 40 back.
    while (!in.atEnd() && record.read(in)) {
      TParamInfo now = record;
      now.value = qint32(getIndParam(translateElementIndex(record.libraryBase, record.elementIndex), record.paramIndex,
                                     record.channel, 0));
      TParamInfoWriter(now, &out);
    }
  }
  records->close();
  snapshot->close();
  // An undo feeds the redo stack and a redo feeds the undo stack. The stack owns the snapshot from
  // here on.
  pushUndoObject(snapshot, !undo, false, true);
  // pushUndoObject signals only pushes onto the undo stack, so the step that an undo took off it
  // is reported here.
  if (undo)
    emit undoStackChange(false, false);

  // The replay is a second pass because the snapshot has to be complete before the first write; a
  // write could otherwise alter a value that is still to be saved.
  records->open(QIODevice::ReadOnly);
  {
    QDataStream in(records);
    TParamInfo record;
    while (!in.atEnd() && record.read(in))
      setIndParam(record.libraryBase, record.elementIndex, record.paramIndex, record.channel, record.value,
                  dirtyAllFlags());
  }
  delete records;
}

void TServerUndo::doUndo()
{
  performUndoRedo(true);
}

void TServerUndo::doRedo()
{
  performUndoRedo(false);
}

// The argument is ignored.
void TServerUndo::killUndo(int)
{
  killUndo();
}

void TServerUndo::killUndo()
{
  // The stacks are touched on the GUI thread only.
  if (!mainThreadRunning()) {
    // While closing down no event is posted; the stacks then keep their buffers until the
    // destructor frees them.
    if (!closingDown())
      postToGuiThread(new TMarshallEvent(this, &killUndo_bridge));
    return;
  }
  deleteAll(m_undoStack);
  deleteAll(m_redoStack);
  emit undoStackRebuild();
}

void TServerUndo::newUndoAction()
{
  m_lastUndoObject = nullptr;
  m_lastUndoObjectGuard = nullptr;
}

void TServerUndo::killClipboard()
{
  delete m_clipboardStreams;
  m_clipboardStreams = nullptr;
}

void TServerUndo::emptyClipboard()
{
  if (!mainThreadRunning()) {
    if (!closingDown())
      postToGuiThread(new TMarshallEvent(this, &killClipboard_bridge));
    return;
  }
  killClipboard();
}

void TServerUndo::pushClipboard(QBuffer* buffer)
{
  SYS_ASSERT(m_clipboardStreams == nullptr, "m_clipboardStreams == NULL");
  // The caller kills the old buffer first; one still held is not leaked.
  if (m_clipboardStreams != buffer)
    delete m_clipboardStreams;
  // The server owns the buffer from here on; a null buffer leaves the clipboard empty.
  m_clipboardStreams = buffer;
}

// Emits no signal and stays on the calling thread. The raw press pointers are cleared along with
// the guards, so nothing held refers to an object any more.
void TServerUndo::deleteUndoRecords()
{
  deleteAll(m_undoStack);
  deleteAll(m_redoStack);
  killClipboard();
  newUndoAction();
  delete m_pressRecords;
  m_pressRecords = nullptr;
  m_pressObject = nullptr;
  m_pressObjectGuard = nullptr;
  m_pressReceiver = nullptr;
}

bool TServerUndo::pushIfChanged(QBuffer* before, TMemProxy* object, unsigned long flags)
{
  // A null buffer means that nothing was recorded, so there is nothing to compare.
  if (!before)
    return false;
  QBuffer* after = save4undo(object, flags);
  // The records are compared as bytes, so a value that was moved and brought back counts as
  // unchanged.
  const bool changed = before->data() != after->data();
  delete after;
  if (!changed) {
    delete before;
    return false;
  }
  // The step holds the state from before the gesture and drops the redo steps. The result stays
  // true even when pushUndoObject finds a repeat of its top.
  pushUndoObject(before, true, true, false);
  return true;
}

void TServerUndo::holdPressGesture(QObject* receiver, TMemProxy* object, unsigned long flags)
{
  // This has to come first: the assignments below would overwrite the pointer to a buffer still
  // held and lose it.
  settlePressGesture(flags);
  auto* guard = dynamic_cast<QObject*>(object);
  if (!guard) {
    // An object that cannot be followed to its release keeps the step of its press.
    pushUndoObject(save4undo(object, flags), true, true, false);
    return;
  }
  m_pressReceiver = receiver;
  m_pressObject = object;
  m_pressObjectGuard = guard;
  m_pressRecords = save4undo(object, flags);
}

void TServerUndo::settlePressGesture(unsigned long flags)
{
  QBuffer* before = m_pressRecords;
  TMemProxy* object = m_pressObject;
  // The raw object pointer says nothing about the object's lifetime, so the guard is read before
  // it is cleared.
  const bool alive = !m_pressObjectGuard.isNull();
  // The fields are emptied before the push, whose signals may run other code; that code then finds
  // no gesture held, and the buffer has one owner.
  m_pressRecords = nullptr;
  m_pressObject = nullptr;
  m_pressObjectGuard = nullptr;
  m_pressReceiver = nullptr;
  // With the object gone there is nothing to compare with, so the records are dropped; with no
  // gesture held this deletes null, which does nothing.
  if (before && object && alive)
    pushIfChanged(before, object, flags);
  else
    delete before;
}

long TServerUndo::copyChannel(int)
{
  return long(E_FAIL);
}

long TServerUndo::pasteChannel(int)
{
  return long(E_FAIL);
}
