// The cable's doubt: once the editor has seen its cable fail, or an edit was made while it was not
// online, the host window's title says that edits since may not have reached the device, until a
// synchronisation of the whole memory ends done.
#include "KernelLayer/serverdecl/CableDoubt.h"

#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "KernelLayer/support/Utilities.h"
#include "appserver/TMarshallEvent.h"

bool NS_CableDoubt::damagedOnTheWay(NS_DeviceInput::TRefusal kind)
{
  using namespace NS_DeviceInput;
  switch (kind) {
  case kNotFramed:
  case kEightBitByte:
  case kWrongLength:
  case kValueCount:
  case kBadChecksum:
  case kDumpFraming:
  case kBlockOutOfOrder:
  case kIndexTableSize:
    return true;
  default:
    return false;
  }
}

void TMemAPIBasic::noteCableFailure()
{
  if (!m_cableDoubt.exchange(true))
    showCableNote();
}

void TMemAPIBasic::clearCableFailure()
{
  m_offlineEdits = false;
  if (m_cableDoubt.exchange(false))
    showCableNote();
}

void TMemAPIBasic::showCableNote_bridge(QObject* server)
{
  if (auto* s = qobject_cast<TMemAPIBasic*>(server))
    s->showCableNote();
}

void TMemAPIBasic::showCableNote()
{
  if (!NS_Utilities::mainThreadRunning()) {
    if (!closingDown())
      postToGuiThread(new TMarshallEvent(this, &TMemAPIBasic::showCableNote_bridge));
    return;
  }
  // The newest state is shown once, however many changes were posted, with the note of edits made
  // offline, which takes its place online.
  showOfflineReason();
}
