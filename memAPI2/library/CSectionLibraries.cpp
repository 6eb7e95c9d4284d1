// The EQ, compressor and gate libraries: their module tables, the input mapping of a stored
// entry's parameters and the automix notes.

#include "memAPI2/library/CCompLibrary.h"
#include "memAPI2/library/CEQLibrary.h"
#include "memAPI2/library/CGateLibrary.h"

#include "memAPI2/CElement.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemUtil.h"
#include "memAPI2/library/ChLibraryTables.h"
#include "memAPI2/library/LibraryPresets.h"

namespace {
// Three libraries on top of CLibraryBase: each constructor hands the base its kind's row and a
// version table, and Initialize() builds the factory presets once the base reports ready. The EQ
// and compressor libraries have one version table per module, and SwitchElementTable() points the
// shared verTable at one of them, so the layout in force is the one selected last. Their
// ExtractIndParam() selects module 0 and reads bus, AUX, matrix and stereo requests as input ones.
// AutomixRecallNotify() records an entry's number in the automix element that belongs to the
// module.
constexpr quint16 kModules = 5;

// Writes the number of the entry recalled into the automix element of the module.
void notifyAutomix(CElement* e, quint16 channel, quint32 param, quint16 number)
{
  // A module for which no element was found arrives here as null, and then nothing is written.
  if (!e)
    return;
  e->SetIndParam(channel, param, number, kDirtyAllFlags);
  e->SetIndParamDirty(channel, param, 2);
}

// Modules 0 to 4 index the table directly; a larger one, say 7, is clamped to index 5, whose entry
// is 0, so the lookup stays inside the six entries.
quint16 automixElement(quint16 module)
{
  return LibKindTable[module < kModules ? module : kModules];
}
}  // namespace

// EQ.

CEQLibrary::CEQLibrary(void* owner) : CLibraryBase(owner)
{
  ApplyKind(LibraryKindTable[kLibEQ], nullptr, EQChVerTable);
}

CEQLibrary::~CEQLibrary() = default;

void CEQLibrary::Initialize()
{
  InitializeLibrary();
  if (ready) {
    mem_BuildLibraryPresets(this, EQPresets, 40, currentVersion, &presets);
    // presetTable points into the storage of the presets vector, so it has to be set again after
    // anything that reassigns or resizes that vector.
    presetTable = presets.data();
  }
}

qint16 CEQLibrary::SwitchElementTable(quint16 module)
{
  // An unknown module leaves verTable as it was, so a caller that ignores the return code goes on
  // with the previous layout.
  if (module >= kModules) {
    mem_Assert(0);
    return kMemOutOfRange;
  }
  verTable = EQVerTables[module];
  return kMemNoError;
}

qint16 CEQLibrary::ExtractIndParam(quint16 number, quint16 element, quint16 param, qint32* value)
{
  return ExtractIndParam(number, element, param, 0, value);
}

// The module 0 table stays selected afterwards; a caller that was working with another module's
// layout has to call SwitchElementTable() again.
qint16 CEQLibrary::ExtractIndParam(quint16 number, quint16 element, quint16 param, quint16 channel, qint32* value)
{
  if (element == Elem::kBusEQ || element == Elem::kAUXEQ || element == Elem::kMatrixEQ || element == Elem::kStereoEQ)
    element = Elem::kInputEQ;  // entries carry no module
  SwitchElementTable(0);
  return CLibraryBase::ExtractIndParam(number, element, param, channel, value);
}

void CEQLibrary::AutomixRecallNotify(quint16 module, quint16 channel, quint16 number)
{
  // The EQ uses parameter 1 of the automix element, the gate 2 and the compressor 3, so recalls of
  // the three kinds on one channel do not overwrite each other's number.
  notifyAutomix(ElementAt(automixElement(module)), channel, 1, number);
}

// Compressor.

CCompLibrary::CCompLibrary(void* owner) : CLibraryBase(owner)
{
  ApplyKind(LibraryKindTable[kLibComp], nullptr, CompChVerTable);
}

CCompLibrary::~CCompLibrary() = default;

void CCompLibrary::Initialize()
{
  InitializeLibrary();
  if (ready) {
    mem_BuildLibraryPresets(this, CompPresets, 36, currentVersion, &presets);
    presetTable = presets.data();
  }
}

qint16 CCompLibrary::SwitchElementTable(quint16 module)
{
  if (module >= kModules) {
    mem_Assert(0);
    return kMemOutOfRange;
  }
  verTable = CompVerTables[module];
  return kMemNoError;
}

qint16 CCompLibrary::ExtractIndParam(quint16 number, quint16 element, quint16 param, qint32* value)
{
  return ExtractIndParam(number, element, param, 0, value);
}

qint16 CCompLibrary::ExtractIndParam(quint16 number, quint16 element, quint16 param, quint16 channel, qint32* value)
{
  if (element == Elem::kBusComp || element == Elem::kAUXComp || element == Elem::kMatrixComp ||
      element == Elem::kStereoComp)
    element = Elem::kInputComp;
  // Has to come before the base call, because the element was just mapped to the input one and the
  // layout must match it.
  SwitchElementTable(0);
  return CLibraryBase::ExtractIndParam(number, element, param, channel, value);
}

void CCompLibrary::AutomixRecallNotify(quint16 module, quint16 channel, quint16 number)
{
  notifyAutomix(ElementAt(automixElement(module)), channel, 3, number);
}

// Gate.

CGateLibrary::CGateLibrary(void* owner) : CLibraryBase(owner)
{
  ApplyKind(LibraryKindTable[kLibGate], nullptr, GateVerTable);
}

CGateLibrary::~CGateLibrary() = default;

void CGateLibrary::Initialize()
{
  InitializeLibrary();
  if (ready) {
    mem_BuildLibraryPresets(this, GatePresets, 4, currentVersion, &presets);
    presetTable = presets.data();
  }
}

void CGateLibrary::AutomixRecallNotify(quint16 module, quint16 channel, quint16 number)
{
  notifyAutomix(ElementAt(automixElement(module)), channel, 2, number);
}
