// The two parameter models handler tests run on: the device's own model and the console fixture
// (ConsoleFixtureTables.h). Each is built once per test program and reset to its power-on state
// before every test.
//
//   class MyRules : public ConsoleModelTest {};
//   TEST_P(MyRules, Case) { set(27, 3, 0, 500); EXPECT_EQ(get(27, 2, 0), 500); }
//   INSTANTIATE_CONSOLE_MODELS(MyRules);          // runs on both models
//
//   class FixtureOnly : public ConsoleFixtureTest {}; // TEST_F on the fixture alone
#pragma once
#include "memAPI2/CElement.h"
#include "memAPI2/CMixerMemory.h"
#include "support/ConsoleFixtureTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

enum class ConsoleModelKind { Device, Fixture };

class ConsoleModels {
public:
  // The model of that kind, built and initialised on first use.
  static CMixerMemory* get(ConsoleModelKind kind)
  {
    static ConsoleModels models;
    return kind == ConsoleModelKind::Device ? models.device() : models.fixture();
  }

private:
  CMixerMemory* device()
  {
    if (!m_device) {
      m_device = std::make_unique<CMixerMemory>();
      m_device->Initialize();
    }
    return m_device.get();
  }
  CMixerMemory* fixture()
  {
    if (!m_fixture) {
      m_fixtureTables = std::make_unique<ConsoleFixtureTables>(ConsoleFixture::consoleFixtureTables());
      m_fixture = std::make_unique<CMixerMemory>(m_fixtureTables->tables());
      m_fixture->Initialize();
    }
    return m_fixture.get();
  }

  std::unique_ptr<ConsoleFixtureTables> m_fixtureTables;  // outlives the model built over it
  std::unique_ptr<CMixerMemory> m_device;
  std::unique_ptr<CMixerMemory> m_fixture;
};

// Helpers over one model.
class ConsoleModelAccess {
protected:
  CElement* el(quint32 n) const { return root->GetElement(n); }
  CElement** elements() const { return root->GetElements(); }
  void** elementArray() const { return reinterpret_cast<void**>(root->GetElements()); }
  qint32 get(quint32 e, quint32 c, quint32 p) const { return el(e)->GetIndParam(c, p); }
  // A regular write with every dirty set, as an editor control makes it.
  qint16 set(quint32 e, quint32 c, quint32 p, qint32 v, quint32 mask = 4095) const
  {
    return el(e)->SetIndParam(c, p, v, mask);
  }
  // A store without handlers, to arrange a case.
  qint16 put(quint32 e, quint32 c, quint32 p, qint32 v) const { return el(0)->SetRelatedParam(e, c, p, v, 4095); }
  // Parameters 0..count-1 of one channel, without the skipped ones.
  std::vector<qint32> channelValues(quint32 e, quint32 c, quint32 count, const std::vector<quint32>& skipped) const
  {
    std::vector<qint32> values;
    for (quint32 p = 0; p < count; ++p)
      if (std::find(skipped.begin(), skipped.end(), p) == skipped.end())
        values.push_back(get(e, c, p));
    return values;
  }
  // Pairs (on 1) or unpairs (0) channel c with its partner c ^ 1 in a pair element, to arrange a case.
  void pairChannels(quint32 pairElement, quint32 c, qint32 on) const
  {
    put(pairElement, c, 0, on);
    put(pairElement, c ^ 1, 0, on);
  }
  bool isFixture() const { return kind == ConsoleModelKind::Fixture; }
  void reset() const { root->PowerOnReset(); }

  CMixerMemory* root = nullptr;
  ConsoleModelKind kind = ConsoleModelKind::Device;
};

// A test run on both models (TEST_P), each reset before every test.
class ConsoleModelTest : public ::testing::TestWithParam<ConsoleModelKind>, public ConsoleModelAccess {
protected:
  void SetUp() override
  {
    kind = GetParam();
    root = ConsoleModels::get(kind);
    root->SetRecalling(0);
    root->SetSceneRecalling(0);
    reset();
  }
  void TearDown() override
  {
    root->SetSceneRecalling(0);
    root->SetRecalling(0);
  }
};

// A test on the console fixture alone (TEST_F).
class ConsoleFixtureTest : public ::testing::Test, public ConsoleModelAccess {
protected:
  void SetUp() override
  {
    kind = ConsoleModelKind::Fixture;
    root = ConsoleModels::get(kind);
    root->SetSceneRecalling(0);
    root->SetRecalling(0);
    reset();
  }
  void TearDown() override
  {
    root->SetSceneRecalling(0);
    root->SetRecalling(0);
  }
};

inline std::string consoleModelName(const ::testing::TestParamInfo<ConsoleModelKind>& info)
{
  return info.param == ConsoleModelKind::Device ? "Device" : "Fixture";
}

#define INSTANTIATE_CONSOLE_MODELS(suite)                                                                              \
  INSTANTIATE_TEST_SUITE_P(Models, suite, ::testing::Values(ConsoleModelKind::Device, ConsoleModelKind::Fixture),      \
                           consoleModelName)
