// The parameter model as the effect display engine sees it: a real model at its power-on values,
// with helpers to load an effect type and words into a unit and to choose the sampling rate.
#pragma once

#include "KernelLayer/EffectDisp/CEffectDisp.h"
#include "memAPI2/CElement.h"
#include "memAPI2/CMixerMemory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

class EffectModel : public ::testing::Test {
protected:
  void SetUp() override
  {
    root = std::make_unique<CMixerMemory>();
    root->Initialize();
    root->PowerOnReset();
    fx_displibInit(&raw, root->GetElements());
    engine.reset(raw);
    setRate(0);
  }
  CElement* el(quint32 n) { return root->GetElement(n); }
  CElement** elements() { return root->GetElements(); }
  void setRate(qint32 code) { el(291)->SetIndParamCore(0, 0, code); }
  // Stores the type and the words straight into the element, as the device would have them.
  void load(int unit, int type, std::initializer_list<int> words = {})
  {
    el(87)->SetIndParamCore(quint32(unit), 49, type);
    int w = 0;
    for (int v : words)
      el(87)->SetIndParamCore(quint32(unit), quint32(16 + w++), v);
  }
  void word(int unit, int offset, int value) { el(87)->SetIndParamCore(quint32(unit), quint32(16 + offset), value); }
  static std::string str(const signed char* s) { return std::string(reinterpret_cast<const char*>(s)); }
  static FX_PRMINFO blank()
  {
    FX_PRMINFO info;
    std::memset(&info, 0x5A, sizeof info);
    return info;
  }

  std::unique_ptr<CMixerMemory> root;
  CEffectDisp* raw = nullptr;
  std::unique_ptr<CEffectDisp> engine;
};
