// Replies of the device to library function requests (recall, store, title, clear, protect,
// display colour) and to the undo and compare requests: the same operation on the editor's
// library, then what the editor shows of it; the reply of an operation the editor carried out
// before it asked the device only shows it.
//
// From byte 4 of the message: 09, function id high byte (10, 14 or 1E), code byte (bits 5-7 complete
// the id, the whole byte selects the library), entry hi lo, value hi lo or the title, F7.
// Undo and compare: 09 11 24 (undo) or 44 (compare) ... F7.
#include "KernelLayer/serverdecl/MemAPI.h"

#include "KernelLayer/device/DeviceMessages.h"
#include "KernelLayer/device/LibFunctionMapper.h"
#include "KernelLayer/observers/MemAPITask.h"
#include "KernelLayer/serverdecl/DeviceInputRefusals.h"
#include "KernelLayer/support/AssertSources.h"
#include "memAPI2/CMixerMemory.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/library/CLibraryBase.h"
#include "memAPI2/library/LibraryKinds.h"
#include "platform/diagnostics/SystemAssert.h"

#include <cstring>

namespace {

using namespace NS_LibFunction;
using namespace NS_DeviceInput;

// A store reply with this value says that the device stored the entry itself.
constexpr quint16 kExternalStore = 0x3FFF;
// Library kinds from 99 on stand for codes without a library.
constexpr qint32 kLastLibraryKind = 98;

using Elem::kOperationLock;
using Param::kOperationLock::kEfLibRecalled;

constexpr int kTitleLength = 16;

bool accepted(quint16 id)
{
  return id == kRecall || id == kStore || id == kTitle || id == kClear || id == kProtect || id == kColour;
}

// Whether the reply must carry a value (two bytes after the entry).
bool needsValue(quint16 id)
{
  return id == kRecall || id == kStore || id == kProtect || id == kColour;
}

CLibraryBase* libraryOf(CMixerMemory* mixer, int kind)
{
  if (!mixer || kind < 0 || quint32(kind) >= mixer->GetNumLibraryKind())
    return nullptr;
  return mixer->GetLibrary()[kind];
}

}  // namespace

void TMemAPI::processFunctionReply(const unsigned char* p, int length)
{
  // The bytes before the F7: kind, id, code and the entry at least.
  const int end = length - 1;
  if (end < 5) {
    refuseInput(kWrongLength);
    return;
  }
  quint16 id = quint16((p[1] << 8 | p[2]) & ~0x1F);
  if (!accepted(id)) {
    refuseInput(kUnknownKind);
    return;
  }
  // The code byte is a 7-bit byte: it always has a place in the table.
  const qint32 kind = libFunctionKind(libFunctionRow(id), p[2]);
  if (kind < 0 || kind > kLastLibraryKind) {
    refuseInput(kUnknownLibrary);
    return;
  }
  if (needsValue(id) && end < 7) {
    refuseInput(kWrongLength);
    return;
  }

  const quint16 entry = quint16(p[3] * 128 + p[4]);
  const quint16 value = end >= 7 ? quint16(p[5] * 128 + p[6]) : 0;
  unsigned short channel = 0;
  unsigned short second = value;
  convertChFromParamChng(kind, &channel, &second);
  const quint16 libNo = convertIndexFromParamChng(kind, entry);

  CLibraryBase* lib = libraryOf(m_mixer, kind);
  if (!lib) {
    refuseInput(kUnknownLibrary);
    return;
  }
  // The reply of an operation the editor carried out before it asked the device: done already.
  if (m_ownRequests.take(p, length)) {
    emitLCDBackColorChanged();
    ForceRecursiveUpdate(*this, nullptr);
    if (SYS_ASSERT_IN(NS_AssertSources::kWrapMemAPI, m_memApiTask, "memApiTaskObject()"))
      m_memApiTask->alert();
    return;
  }
  // The device has done the operation already: nothing of it goes back to the device.
  const quint32 mask = quint32(dirtyAllWOkarvFlags());
  switch (id) {
  case kRecall:
    if (lib->Recall(channel, second, libNo, mask) == 0 && kind == kLibEffect) {
      activateEffectUnitEditor(true, second);
      killUndo(0);
      emitLCDBackColorChanged();
    }
    break;
  case kStore:
    if (value == kExternalStore) {
      pushSelectiveGroupElement(kind, libNo);
    } else {
      lib->Store(channel, second, libNo, mask);
      ForceRecursiveUpdate(*this, nullptr);
    }
    break;
  case kTitle: {
    // As many characters as the reply holds, blank-padded to a whole title.
    quint8 title[kTitleLength + 1];
    std::memset(title, ' ', kTitleLength);
    title[kTitleLength] = 0;
    const int available = end - 5;
    std::memcpy(title, p + 5, size_t(qMin(available, kTitleLength)));
    lib->SetTitle(libNo, title, mask);
    ForceRecursiveUpdate(*this, nullptr);
    break;
  }
  case kClear:
    lib->Clear(libNo, mask);
    emitLCDBackColorChanged();
    ForceRecursiveUpdate(*this, nullptr);
    break;
  case kProtect:
    lib->SetProtect(libNo, value != 0 ? 1 : 0, mask);
    ForceRecursiveUpdate(*this, nullptr);
    break;
  case kColour:
    lib->SetTovraLcdBack(libNo, quint8(value), mask);
    emitLCDBackColorChanged();
    ForceRecursiveUpdate(*this, nullptr);
    break;
  default:
    break;
  }
  if (SYS_ASSERT_IN(NS_AssertSources::kWrapMemAPI, m_memApiTask, "memApiTaskObject()"))
    m_memApiTask->alert();
}

void TMemAPI::processUndoCompareReply(const unsigned char* p, int length)
{
  if (length - 1 < 3) {
    refuseInput(kWrongLength);
    return;
  }
  if (p[2] == NS_DeviceMessage::kUndoCode && m_ownRequests.take(p, length)) {
    // The editor's own undo, carried out before it asked the device: a second one would redo.
    emitLCDBackColorChanged();
    ForceRecursiveUpdate(*this, nullptr);
  } else if (p[2] == NS_DeviceMessage::kUndoCode) {
    const bool recalled = getIndParam(kOperationLock, kEfLibRecalled, 0, 0) != 0;
    CLibraryBase* lib = libraryOf(m_mixer, kLibEffect);
    const qint16 result = lib ? lib->Undo(0, 0, 0, quint32(dirtyAllWOkarvFlags())) : qint16(-1);
    if (result == 0 && recalled) {
      activateEffectUnitEditor(true, 0);
      killUndo(0);
    }
    emitLCDBackColorChanged();
    ForceRecursiveUpdate(*this, nullptr);
  } else if (p[2] == NS_DeviceMessage::kCompareCode) {
    // The editor asks for the values the compare changed.
    postCompareResultRequest();
  } else {
    refuseInput(kUnknownKind);
  }
}
