/*
 * Writes the power-on values of preferences, edit-buffer titles, user-defined keys, stereo output,
 * encoder functions, remote, surround buses and cursor positions. Steps whose values differ per
 * channel share writeChannelValues and differ only in their table; the others loop over their own
 * records. The element table itself must exist, but a null entry in it is skipped. The steps share
 * no state besides the elements they write.
 */
#include "memAPI2/CElement.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/MemUtil.h"
#include "memAPI2/handlers/HandlerElements.h"
#include "memAPI2/handlers/PowerOnDefaultTables.h"
#include "memAPI2/handlers/SetDefaultSteps.h"

namespace {

constexpr quint32 kSpecialFunctionBank = 6;  // also clears arguments 9-12

// Each row names its own element, so one table can span several elements, and a null element drops
// only its own rows. Rows are applied in table order, so a later row for the same place would win.
void writeChannelValues(CElement** elements, const ChannelValueDefaults& table)
{
  for (quint32 i = 0; i < table.count; ++i) {
    const ChannelValueDefault& row = table.rows[i];
    if (CElement* element = elements[row.element])
      element->SetIndParam(row.channel, row.param, row.value, kDirtyAllFlags);
  }
}

}  // namespace

void setDefault_Preference(CElement** elements)
{
  CElement* preference = elements[MemElem::kSetupPreference];
  if (!preference)
    return;
  // The channel comes from the record, not from its position in the table.
  for (const PreferenceDefaultRecord& record : PreferenceDefaultTable)
    preference->SetIndParam(record.channel, Param::kSetupPreference::kPreference, record.value, kDirtyAllFlags);
}

void setDefault_UndoTitle(CElement** elements)
{
  // Character by character, each into all ten titles before the next.
  for (quint32 i = 0; i < quint32(kLongNameChars); ++i) {
    // Depends on the title elements having consecutive numbers from the first to the last named
    // here; an element number inserted between them would receive the title as well.
    for (quint32 e = HandlerElem::kBackupInPatchTitle; e <= HandlerElem::kBackupMonLibraryTitle; ++e) {
      if (CElement* title = elements[e])
        title->SetIndParam(0, i, qint32(UndoTitleDefault[i]), kDirtyAllFlags);
    }
  }
}

// Loads one bank per call, and a bank number of 8 or more writes nothing.
void setDefault_SetupUserDefine(CElement** elements, quint32 bank)
{
  CElement* keys = elements[HandlerElem::kSetupUserDefine];
  if (!keys || bank >= quint32(kUserDefineBanks))
    return;
  const UserDefineDefaultRecord& record = UserDefineDefaultTable[bank];
  for (quint32 i = 0; i < quint32(kLongNameChars); ++i)
    keys->SetIndParamAndDirty(bank, Param::kSetupUserDefine::kUserDefineBankName1 + i, qint32(record.name[i]),
                              kDirtyAllFlags);
  // Function and argument parameters are each numbered consecutively, so key index k is an offset
  // from the first: k = 7 reaches the eighth key.
  for (quint32 k = 0; k < quint32(kUserDefineDefaultKeys); ++k) {
    keys->SetIndParamAndDirty(bank, Param::kSetupUserDefine::kUserDefineBankCh1 + k, record.function[k],
                              kDirtyAllFlags);
    keys->SetIndParamAndDirty(bank, Param::kSetupUserDefine::kUserDefineBankMem1 + k, record.argument[k],
                              kDirtyAllFlags);
  }
  // The loop above ends at argument 8, so this bank needs its further arguments set to 0
  // separately.
  if (bank == kSpecialFunctionBank) {
    for (quint32 p = Param::kSetupUserDefine::kUserDefineBankMem9; p <= Param::kSetupUserDefine::kUserDefineBankMem12;
         ++p)
      keys->SetIndParamAndDirty(bank, p, 0, kDirtyAllFlags);
  }
}

void setDefault_StereoOut(CElement** elements)
{
  writeChannelValues(elements, StereoOutDefaults);
}

void setDefault_SetupEncoderFunc(CElement** elements)
{
  writeChannelValues(elements, SetupEncoderFuncDefaults);
}

void setDefault_SetupRemote(CElement** elements)
{
  writeChannelValues(elements, SetupRemoteDefaults);
}

void setDefault_CursorPosition(CElement** elements)
{
  CElement* cursor = elements[HandlerElem::kBackupLCDCursorPos];
  if (!cursor)
    return;
  for (quint32 page = 0; page < cursor->GetNumChannels(); ++page) {
    const quint16 position = quint16(mem_GetLCDInitCursor(page));
    // A page whose initial position is 0 is not written and keeps the value it holds.
    if (position != 0)
      cursor->SetIndParam(page, Param::kBackupLCDCursorPos::kLCDCp, position, kDirtyAllFlags);
  }
}

// The operation-lock password keeps its per-parameter default.
void setDefault_OpeLockPassword(CElement**) {}

void setDefault_SurrBusSetup(CElement** elements)
{
  writeChannelValues(elements, SurrBusSetupDefaults);
}
