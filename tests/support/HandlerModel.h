// The parameter model built from the device tables once per test suite, reset to its power-on state
// before each test.
#pragma once
#include "memAPI2/CElement.h"
#include "memAPI2/CMixerMemory.h"

#include <gtest/gtest.h>

#include <string>

class HandlerModel : public ::testing::Test {
protected:
  static void SetUpTestSuite()
  {
    root = new CMixerMemory();
    root->Initialize();
  }
  static void TearDownTestSuite()
  {
    delete root;
    root = nullptr;
  }
  void SetUp() override { root->PowerOnReset(); }

  static CElement* el(quint32 n) { return root->GetElement(n); }
  static CElement** elements() { return root->GetElements(); }
  static qint32 get(quint32 e, quint32 c, quint32 p) { return el(e)->GetIndParam(c, p); }

  // Parameters first..first+length-1 of one channel as text.
  static std::string text(quint32 e, quint32 c, quint32 first, quint32 length)
  {
    std::string s;
    for (quint32 p = first; p < first + length; ++p)
      s += char(get(e, c, p));
    return s;
  }

  static inline CMixerMemory* root = nullptr;
};
