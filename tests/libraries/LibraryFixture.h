// The device model reset to its defaults with its effect library, and small readers of the
// elements and records the library keeps.
#pragma once
#include "memAPI2/CElement.h"
#include "memAPI2/CMixerMemory.h"
#include "memAPI2/library/CEffectLibrary.h"
#include "memAPI2/library/EffectLibraryTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Gives library tests a freshly reset device model and the effect library found in its slot 6. The
// accessors address an element by number and a parameter and unit within it, so a test can change
// the live model, run a library operation and compare the result. Titles come back as fixed
// 16-character strings and records as raw bytes, which word() takes apart.
class EffectLibraryModel : public ::testing::Test {
protected:
  CMixerMemory root;
  CEffectLibrary* lib = nullptr;

  void SetUp() override
  {
    root.Initialize();
    root.PowerOnReset();
    lib = dynamic_cast<CEffectLibrary*>(root.GetLibrary()[6]);
    ASSERT_NE(lib, nullptr);
  }

  CElement* el(quint32 e) { return root.GetElement(e); }
  qint32 get(quint32 e, quint32 p, quint32 c = 0) { return el(e)->GetIndParam(c, p); }
  qint32 state(quint32 p, quint32 unit = 0) { return get(EffLibElem::kBackupMemoryEfLibrary, p, unit); }
  qint32 opLock(quint32 p) { return get(EffLibElem::kOperationLock, p); }
  qint32 machineDaw() { return get(EffLibElem::kSetupMachineDaw, 0); }
  qint32 eqBand() { return get(EffLibElem::kEQBand, 0); }
  qint32 lcd(quint32 p) { return get(EffLibElem::kBackupLCDGeneral, p); }
  qint32 compareFlag() { return get(EffLibElem::kBackupSurroundFast, 0); }
  // Effect words start at parameter 16 of element 87, so offset 3 is parameter 19; setEffectWord()
  // uses the same shift.
  qint32 effectWord(quint32 offset, quint32 unit = 0) { return get(87, 16 + offset, unit); }
  void setEffectWord(quint32 offset, qint32 v, quint32 unit = 0)
  {
    ASSERT_EQ(el(87)->SetIndParam(unit, 16 + offset, v, 4095), kMemNoError);
  }
  void setEditFlag(qint32 on) { el(EffLibElem::kBackupMemoryEfLibrary)->SetIndParam(0, 2, on, 4095); }

  // Accepts at most 16 characters: for a longer string the unsigned subtraction wraps and building
  // the padding throws.
  static std::string padded(const std::string& s) { return s + std::string(16 - s.size(), ' '); }
  std::string title(quint16 n)
  {
    quint8 t[17] = {};
    EXPECT_EQ(lib->GetTitle(n, t), kMemNoError);
    return std::string(reinterpret_cast<char*>(t), 16);
  }
  std::string undoTitle()
  {
    quint8 t[17] = {};
    EXPECT_EQ(lib->GetUndoIndexTitle(t), kMemNoError);
    return std::string(reinterpret_cast<char*>(t), 16);
  }
  std::string unitTitle(quint16 unit = 0)
  {
    quint8 t[17] = {};
    lib->GetCurrentTitle(0, unit, t);
    return std::string(reinterpret_cast<char*>(t), 16);
  }
  void setUnitTitle(const std::string& s, quint16 unit = 0)
  {
    lib->SetCurrentTitle(0, unit, reinterpret_cast<const quint8*>(s.c_str()), 4095);
  }
  std::vector<quint8> record(quint16 n)
  {
    std::vector<quint8> r(lib->GetDataSize());
    EXPECT_EQ(lib->GetData(n, r.data(), quint32(r.size())), kMemNoError);
    return r;
  }
  static quint16 word(const std::vector<quint8>& r, quint32 offset)
  {
    // Words lie high byte first from byte 20 of the record: offset 3 joins bytes 26 and 27. The
    // record must reach that far, since the index is unchecked.
    return quint16((r[20 + 2 * offset] << 8) | r[21 + 2 * offset]);
  }
  const quint8* T(const char* s) { return reinterpret_cast<const quint8*>(s); }
};
