/*
 * Builds one mixer element from its packed description record and answers questions about its
 * shape. The constructor reads counts and flags from the record, then takes value arrays, optional
 * play buffers, dirty sets and edit flags from the root's memory. The destructor works through the
 * same root, which must therefore outlive the element. Simple getters return fields cached at
 * construction or look into the description, while mode switches are forwarded to the root, so
 * setting one through an element changes it for the other elements of that root too.
 */
#include "memAPI2/CElement.h"

#include "memAPI2/CMixerMemory.h"
#include "memAPI2/ElementDesc.h"
#include "memAPI2/MemUtil.h"

#include <cstdlib>
#include <new>

// Net count of elements created through the class's own operator new and not yet deleted.
qint32 CElement::sNumAllocatedForClass = 0;

namespace {

constexpr quint32 kFlagEditFlags = 1u << 26;
constexpr quint32 kFlagPlayBuffer = 1u << 27;
constexpr quint32 kFlagCategory = 0xF0000000u;

// Allocation unit and count of one parameter's array over the channels.
void arrayShape(quint32 kind, quint32 channels, quint32* count, quint16* unit)
{
  switch (kind & ~kKindSignedFlag) {
  // Width 0 means one bit per channel, packed eight to a byte and rounded up: 12 channels take 2
  // bytes.
  case 0:
    *count = (channels + 7) / 8;
    *unit = kMemUnit8;
    break;
  case 2:
    *count = channels;
    *unit = kMemUnit16;
    break;
  case 4:
    *count = channels;
    *unit = kMemUnit32;
    break;
  default:
    *count = channels;
    *unit = kMemUnit8;
    break;
  }
}

}  // namespace

void* CElement::operator new(std::size_t size)
{
  // Throws when memory runs out, so the count below rises only for memory really obtained.
  void* p = ::operator new(size);
  ++sNumAllocatedForClass;
  return p;
}

void CElement::operator delete(void* p)
{
  // Deleting a null pointer must not lower the count.
  if (!p)
    return;
  --sNumAllocatedForClass;
  ::operator delete(p);
}

CElement::CElement(const quint8* desc, void* owner, quint32 number)
    : m_number(number), m_desc(desc), m_root(static_cast<CMixerMemory*>(owner))
{
  // Borrowed from the root, not owned. paramDesc() reads through m_paramTable, so it has to be set
  // before a parameter is looked up.
  m_elements = m_root->GetElements();
  m_libraries = m_root->GetLibrary();
  m_paramTable = m_root->GetParamDescTable();
  const quint32 flags = ElementDescFlags(desc);
  m_channels = ElementDescChannels(desc);
  m_params = ElementDescParams(desc);
  m_groups = ElementDescGroups(desc);
  // The top four bits are the category, which also serves as the memory kind of the value arrays.
  // Bits 26 and 27 are the two switches read below, and the low 26 bits say which dirty flags the
  // element responds to.
  m_category = flags & kFlagCategory;
  m_flagRequire = flags & 0x03FFFFFFu;
  m_hasEditFlags = (flags & kFlagEditFlags) ? 1 : 0;
  m_sceneElement = m_category == 0 ? 1 : 0;
  m_hasPlayBuffer = (flags & kFlagPlayBuffer) ? 1 : 0;
  // Both sizes round up to whole bytes: 12 channels with 3 parameters need 36 bits, so 5 bytes.
  m_groupSetBytes = (m_channels * m_groups + 7) / 8;
  m_paramSetBytes = (m_channels * m_params + 7) / 8;

  // Tables of native pointers; the values themselves keep the device's byte layout.
  m_valueTable = reinterpret_cast<quint8**>(m_root->AllocatePointers(m_params, kMemKindPointerTables));
  if (m_hasPlayBuffer)
    m_playBufferTable = reinterpret_cast<quint8**>(m_root->AllocatePointers(m_params, kMemKindPointerTables));

  // Arrays are requested in parameter order, because the byte total below takes the first one as
  // the lowest and the last one as the highest.
  for (quint32 p = 0; p < m_params; ++p) {
    quint32 count = 0;
    quint16 unit = kMemUnit8;
    arrayShape(kindOf(p), m_channels, &count, &unit);
    m_valueTable[p] = static_cast<quint8*>(m_root->AllocateMemory(count, unit, m_category));
    if (m_hasPlayBuffer)
      m_playBufferTable[p] = static_cast<quint8*>(m_root->AllocateMemory(count, unit, kMemKindPlayBuffer));
  }
  // Measures from the start of the first array to the end of the last, so gaps the allocator
  // leaves in between are counted. Without parameters, or when either of these arrays is missing,
  // the total is left alone.
  if (m_params > 0 && m_valueTable[0] && m_valueTable[m_params - 1])
    m_allocatedBytes = quint32(m_valueTable[m_params - 1] + GetIndParamBlockSize(m_params - 1) - m_valueTable[0]);

  // Bit k of the description flags asks for dirty set k. m_dirtySets notes only those whose memory
  // was obtained.
  for (int k = 0; k < kNumDirtySets; ++k) {
    if (!(flags & (1u << k)))
      continue;
    const quint32 bytes = setBytes(k);
    m_dirty[k] = static_cast<quint8*>(m_root->AllocateMemory(bytes, kMemUnit8, kMemKindBitSets));
    mem_Clear(m_dirty[k], bytes);
    if (m_dirty[k])
      m_dirtySets |= 1u << k;
  }
  if (m_hasEditFlags) {
    m_editFlags = static_cast<quint8*>(m_root->AllocateMemory(m_paramSetBytes, kMemUnit8, kMemKindBitSets));
    mem_Clear(m_editFlags, m_paramSetBytes);
  }

  m_groupOfParam.resize(m_params);
  for (quint32 p = 0; p < m_params; ++p) {
    // A group number outside the element's range becomes kNoGroup, for which dirtyBitOf() reports
    // no bit in set 0.
    const quint16 group = ElementDescGroupOf(m_desc, p);
    m_groupOfParam[p] = group < m_groups ? group : kNoGroup;
  }
  for (quint32 g = 0; g < m_groups; ++g) {
    quint32 n = 0;
    for (quint32 p = 0; p < m_params; ++p)
      if (m_groupOfParam[p] == g)
        ++n;
    if (n > m_maxParamsInGroup)
      m_maxParamsInGroup = n;
  }
  m_dirtySummary = 0;
  m_groupProc = nullptr;
}

CElement::~CElement()
{
  // The callbacks live in the root and are shared, so destroying one element removes them for the
  // others as well.
  m_root->SetChPairCallbackProc(nullptr);
  m_root->SetBusPairCallbackProc(nullptr);
  m_root->SetAUXPairCallbackProc(nullptr);
  m_root->DeallocateMemory(m_editFlags);
  for (int k = kNumDirtySets - 1; k >= 0; --k)
    m_root->DeallocateMemory(m_dirty[k]);
  for (quint32 p = 0; p < m_params; ++p)
    m_root->DeallocateMemory(m_valueTable[p]);
  // Has to come after the loop, which reads the array addresses from this table.
  m_root->DeallocateMemory(m_valueTable);
}

const ParamDesc& CElement::paramDesc(quint32 param) const
{
  // Does no range check: callers compare param with m_params first. The element's description
  // holds a record number, which selects the entry in the root's table.
  return m_paramTable[ElementDescRecordOf(m_desc, param)];
}

CElement* CElement::elementAt(quint32 number) const
{
  return m_root->GetElement(number);
}

quint32 CElement::GetNumTotalElements()
{
  return m_root->GetNumElements();
}
quint32 CElement::GetElementNumber()
{
  return m_number;
}

qint16 CElement::GetElementName(quint8* text)
{
  GetIndString(ElementDescNameId(m_desc), text);
  return 0;
}

quint32 CElement::GetNumChannels()
{
  return m_channels;
}
quint32 CElement::GetNumGroups()
{
  return m_groups;
}
quint32 CElement::GetNumParams()
{
  return m_params;
}
quint32 CElement::GetFlagRequire()
{
  return m_flagRequire;
}
quint32 CElement::GetAllocatedBytesTotal()
{
  return m_allocatedBytes;
}
quint32 CElement::GetMaxParamsInGroup()
{
  return m_maxParamsInGroup;
}

qint32 CElement::GetIndParamMin(quint32 param)
{
  return param < m_params ? paramDesc(param).minimum : 0;
}

qint32 CElement::GetIndParamMax(quint32 param)
{
  return param < m_params ? paramDesc(param).maximum : 0;
}

qint32 CElement::GetIndParamDefault(quint32 param)
{
  return param < m_params ? paramDesc(param).defaultValue : 0;
}

quint32 CElement::GetIndParamDescIndex(quint32 param)
{
  // A parameter past the end would read beyond the element's description record.
  return param < m_params ? ElementDescRecordOf(m_desc, param) : 0;
}

quint32 CElement::GetIndParamSize(quint32 param)
{
  // Bytes per value without the sign flag. The result is 0 for a bit-packed parameter as well as
  // for an index out of range.
  return param < m_params ? (kindOf(param) & ~kKindSignedFlag) : 0;
}

quint32 CElement::GetIndParamKind(quint32 param)
{
  return param < m_params ? kindOf(param) : 0;
}

qint16 CElement::GetIndParamName(quint32 param, quint8* text)
{
  if (param >= m_params)
    return kMemOutOfRange;
  GetIndString(paramDesc(param).nameId, text);
  return 0;
}

quint32 CElement::GetIndParamGroup(quint32 param)
{
  // Gives the number as the description has it, without the mapping to kNoGroup that the
  // constructor applies to m_groupOfParam.
  return param < m_params ? ElementDescGroupOf(m_desc, param) : 0;
}

quint32 CElement::GetIndParamBlockSize(quint32 param)
{
  if (param >= m_params)
    return 0;
  // With 12 channels a bit parameter fills 2 bytes and a two-byte parameter 24.
  const quint32 width = kindOf(param) & ~kKindSignedFlag;
  return width == 0 ? (m_channels + 7) / 8 : width * m_channels;
}

quint8* CElement::GetCurrentParamPtr(quint32 param)
{
  // The index is not checked here; GetIndParamAddress() is the checked way in. The root's offset
  // is added at the time of the call, so a pointer kept by a caller does not follow a later change
  // of the offset.
  quint8* p = m_valueTable[param];
  return m_sceneElement ? p + m_root->GetElmSceneAltAddressOffset() : p;
}

quint8* CElement::GetIndParamAddress(quint32 param)
{
  return param < m_params ? GetCurrentParamPtr(param) : nullptr;
}

quint8 CElement::IsReadOnly()
{
  // Elements outside category 0 get no alternative address in GetCurrentParamPtr(), and count as
  // read-only while the alternative scene mode is on.
  return (!m_sceneElement && m_root->IsAlternativeSceneMode()) ? 1 : 0;
}

quint8 CElement::IsNonBackup()
{
  return m_category == 0xA0000000u ? 1 : 0;
}
quint8 CElement::GetRecalling()
{
  return m_root->GetRecalling();
}
quint8 CElement::GetSceneRecalling()
{
  return m_root->GetSceneRecalling();
}
quint8 CElement::GetPairCopying()
{
  return m_root->GetPairCopying();
}
void CElement::SetEditFlagMask(quint8 on)
{
  m_root->SetElmEditFlagMask(on);
}
quint8 CElement::GetEditFlagMask()
{
  return m_root->GetElmEditFlagMask();
}
void CElement::SetCallbackEnable(quint8 on)
{
  m_root->SetElmCallbackEnable(on);
}
void CElement::SetGroupPairEnable(quint8 on)
{
  m_root->SetElmGroupPairEnable(on);
}
quint8 CElement::GetGroupPairEnable()
{
  return m_root->GetElmGroupPairEnable();
}
CLibraryBase** CElement::GetLibrary()
{
  return m_root->GetLibrary();
}
quint32 CElement::GetRelatedDIrtyFlag()
{
  return m_root->GetElemRelatedDIrtyFlag();
}
void CElement::SetGroupProcPtr(GroupProc handler)
{
  m_groupProc = handler;
}
