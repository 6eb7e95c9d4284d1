// The device model reset to its defaults with its scene memory, and small helpers to read the
// state element, to change the current scene and to build stored images by hand.
#pragma once
#include "memAPI2/CElement.h"
#include "memAPI2/CMixerMemory.h"
#include "memAPI2/MemUtil.h"
#include "memAPI2/collections/RecordField.h"
#include "memAPI2/lh5/Lh5Codec.h"
#include "memAPI2/memfile/CMemFile.h"
#include "memAPI2/scene/CSceneMemory.h"
#include "memAPI2/scene/SceneElements.h"
#include "support/SceneMemoryModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class SceneModel : public ::testing::Test, protected TSceneMemoryModel {
protected:
  void SetUp() override
  {
    ASSERT_NE(scenes, nullptr);
    ASSERT_TRUE(scenes->IsReady());
  }

  CElement* el(quint32 e) { return root.GetElement(e); }
  qint32 get(quint32 e, quint32 p, quint32 c = 0) { return el(e)->GetIndParam(c, p); }
  // A write; a value equal to the present one (-4) is as good.
  void set(quint32 e, quint32 p, quint32 c, qint32 v)
  {
    const qint16 r = el(e)->SetIndParam(c, p, v, 4095);
    ASSERT_TRUE(r == kMemNoError || r == kMemSameParam) << r;
  }
  qint32 state(quint32 p) { return get(SceneElem::kBackupMemoryScene, p); }
  void setState(quint32 p, qint32 v) { el(SceneElem::kBackupMemoryScene)->SetIndParamCore(0, p, v); }
  qint32 fader(quint32 ch) { return get(SceneElem::kInputFader, 0, ch); }
  void setFader(quint32 ch, qint32 v) { set(SceneElem::kInputFader, 0, ch, v); }
  void setPreference(quint32 channel, qint32 v) { set(128, 0, channel, v); }
  void autoMode(bool on) { setPreference(Preference::kSceneAutoMode, on ? 1 : 0); }

  quint32 fileLength(quint16 file)
  {
    quint32 n = 0;
    scenes->GetMemFile()->GetEOF(file, &n, 0);
    return n;
  }
  std::vector<quint8> fileBytes(quint16 file)
  {
    quint32 n = fileLength(file);
    std::vector<quint8> b(n);
    if (n) {
      EXPECT_EQ(scenes->ReadFile(file, &n, b.data()), 0);
    }
    return b;
  }
  std::string title(quint16 n)
  {
    quint8 t[17] = {};
    EXPECT_EQ(scenes->GetTitle(n, t), kMemNoError);
    return std::string(reinterpret_cast<char*>(t), 16);
  }
  static const quint8* T(const char* s) { return reinterpret_cast<const quint8*>(s); }

  // A stored image of a record as the store keeps it: raw header, LH5 stream of bytes 20 .. size-3,
  // pad to even, image checksum.
  static std::vector<quint8> imageOf(const std::vector<quint8>& record)
  {
    std::vector<quint8> image(record.size() * 2 + 64);
    mem_Copy(record.data(), image.data(), 20);
    const qint32 c =
        mem_Lh5Comp(record.data() + 20, qint32(record.size() - 22), image.data() + 20, quint32(image.size() - 24));
    EXPECT_GT(c, 0);
    quint32 length = quint32(c) + 22;
    if (length & 1) {
      image[length - 2] = 0;
      ++length;
    }
    image.resize(length);
    RecordWriteU16(image.data() + length - 2, mem_CalcCheckSum(image.data(), length));
    return image;
  }
  std::vector<quint8> currentRecord()
  {
    std::vector<quint8> r(kSceneRecordSize);
    EXPECT_EQ(scenes->CollectParamsToBuffer(0, 0, r.data(), 1), kMemNoError);
    return r;
  }
  void store(quint16 n) { ASSERT_EQ(scenes->Store(0, 0, n, 4095), kMemNoError); }
};
