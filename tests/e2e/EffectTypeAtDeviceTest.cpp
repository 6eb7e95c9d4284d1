// A new effect type at the device: the editor's model holds afterwards what the device holds, the
// type and every word of the type (so an add-on window shows the device's values), whether the
// type changed while the editor was online or before it went online.
#include "online/OnlineFixtures.h"

#include "KernelLayer/EffectDisp/fx_engineConst.h"
#include "memAPI2/MemParamNumbers.h"
#include "support/HostWithSimulator.h"

#include <gtest/gtest.h>

namespace {

constexpr int kWords = 32;
constexpr int kTapeDeck = 85;

TovraSimulator::Address at(int param, int unit = 0)
{
  return {1, quint16(FxElem::kEffect), quint8(param), quint8(unit)};
}

bool wordsAgree(HostWithSimulator& host, int unit, QString* first)
{
  for (int w = 0; w < kWords; ++w) {
    const long model = host.server()->getIndParam(FxElem::kEffect, Param::kEffect::kEffectParam1 + w, unit);
    const long device = host.device().value(at(Param::kEffect::kEffectParam1 + w, unit));
    if (model != device) {
      if (first)
        *first = QStringLiteral("word %1: the model %2, the device %3").arg(w).arg(model).arg(device);
      return false;
    }
  }
  return true;
}

TEST(EffectTypeAtDevice, ATypeChangedWhileOnlineBringsTheDevicesWords)
{
  HostWithSimulator host(50);
  ASSERT_TRUE(host.connected());
  TMemAPI* server = host.server();
  ASSERT_TRUE(runUntil([&] { return server->isOnlineState(); }));
  host.simulator().changeValue(at(Param::kEffect::kEffectType), kTapeDeck);
  ASSERT_TRUE(
      runUntil([&] { return server->getIndParam(FxElem::kEffect, Param::kEffect::kEffectType, 0) == kTapeDeck; }));
  QString why;
  EXPECT_TRUE(runUntil([&] { return wordsAgree(host, 0, nullptr); })) << (wordsAgree(host, 0, &why), qPrintable(why));
  EXPECT_LE(server->getIndParam(FxElem::kEffect, Param::kEffect::kEffectParam1, 0), 3)
      << "the record deck: one of four tape types";
}

TEST(EffectTypeAtDevice, ATypeSetBeforeGoingOnlineBringsTheDevicesWords)
{
  HostWithSimulator host(50);
  ASSERT_TRUE(host.connected());
  host.simulator().changeValue(at(Param::kEffect::kEffectType), kTapeDeck);
  TMemAPI* server = host.server();
  ASSERT_TRUE(runUntil([&] { return server->isOnlineState(); }));
  ASSERT_TRUE(
      runUntil([&] { return server->getIndParam(FxElem::kEffect, Param::kEffect::kEffectType, 0) == kTapeDeck; }));
  QString why;
  EXPECT_TRUE(runUntil([&] { return wordsAgree(host, 0, nullptr); })) << (wordsAgree(host, 0, &why), qPrintable(why));
}

}  // namespace
