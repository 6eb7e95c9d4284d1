/*
 * Lays out rows of meters by working out each copy's pixel offset from the placeholder, then
 * copying and binding it. The channel is kept as a dynamic property on the meter itself, so the
 * row helpers hold no state: bindMeter and leaveUnbound write it and meterChannel reads it back.
 */
#include "forms/NS_MeterCommon.h"

#include "KernelLayer/support/AssertSources.h"
#include "KernelLayer/values/ServerValues.h"
#include "Widgets/CMeter.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QVariant>
#include <QWidget>

namespace {

constexpr const char* kChannelProperty = "meterRowChannel";

// A copy of the placeholder on the address at offset pixels to its right, bound to the channel.
CMeter* copyOf(QWidget* parent, TMemAPIBasic& server, const CMeter* placeholder, const QString& address, int offset,
               int channel)
{
  auto* meter = new CMeter(parent, nullptr);
  if (!SYS_ASSERT_IN(NS_AssertSources::kMeterCommon, meter, "nextMeter"))
    return nullptr;
  meter->setNamedAddress(address);
  meter->setMeterImage(placeholder->meterImage());
  meter->setReductionImage(placeholder->reductionImage());
  meter->move(placeholder->x() + offset, placeholder->y());
  // Qt keeps a child added to an already visible parent hidden until it is shown.
  meter->show();
  NS_MeterCommon::bindMeter(server, meter, channel);
  return meter;
}

}  // namespace

namespace NS_MeterCommon {

void bindMeter(TMemAPIBasic& server, CMeter* meter, int channel)
{
  if (!meter)
    return;
  meter->setProperty(kChannelProperty, channel);
  if (channel >= 0)
    serverValues(server).assignServerChannel(meter, channel);
}

void leaveUnbound(CMeter* meter)
{
  if (!meter)
    return;
  meter->disconnectMemAPI();
  // With -1 remembered, passing meterChannel's result to bindMeter later leaves the meter unbound.
  meter->setProperty(kChannelProperty, -1);
  meter->resetMeter();
}

int meterChannel(const CMeter* meter)
{
  const QVariant remembered = meter->property(kChannelProperty);
  // A remembered -1 is still a valid QVariant, so it is returned without asking the binding.
  return remembered.isValid() ? remembered.toInt() : meter->mem_absCh();
}

void input_helper(QWidget* parent, TMemAPIBasic& server, CMeter* placeholder, int first, int count)
{
  if (!placeholder)
    return;
  bindMeter(server, placeholder, first);
  // At width 10 the pitch is 16: copy 7 lies 112 pixels to the right and copy 8 at 128 + 6 = 134.
  const int pitch = placeholder->width() + 6;
  for (int i = 1; i < count; ++i)
    copyOf(parent, server, placeholder, placeholder->namedAddress(), pitch * i + 6 * (i / 8), first + i);
}

void master_helper(QWidget* parent, TMemAPIBasic& server, CMeter* placeholder, int first, int count, int group)
{
  if (!placeholder)
    return;
  bindMeter(server, placeholder, first);
  const int width = placeholder->width();
  // At width 10 a group of 2 has pitch 14 and gap 3, so the meters lie at 0, 14, 31 and 45; a
  // group of 4 has pitch 22, which leaves more than a meter's width between neighbours.
  const int pitch = width * (group / 2) + 2 + (group == 2 ? 2 : 0);
  const int gap = group == 4 ? 6 : 3;
  for (int i = 1; i < count; ++i) {
    // A group of 0 makes one group without gaps.
    const int groups = group > 0 ? i / group : 0;
    copyOf(parent, server, placeholder, placeholder->namedAddress(), pitch * i + gap * groups, first + i);
  }
}

void effect_ch_helper(QWidget* parent, TMemAPIBasic& server, CMeter* placeholder, int first, int count, int spacing,
                      int groups)
{
  if (!SYS_ASSERT_IN(NS_AssertSources::kMeterCommon, parent, "context") ||
      !SYS_ASSERT_IN(NS_AssertSources::kMeterCommon, placeholder, "obj"))
    return;
  bindMeter(server, placeholder, first);
  // The groups argument counts the breaks: 8 meters with 1 break make runs of 4, so copies 4 to 7
  // shift by 4 pixels. A value outside 0 to count - 1 makes runs of 1.
  const int groupLength = (groups >= 0 && groups < count) ? count / (groups + 1) : 1;
  const int pitch = (placeholder->width() + 7) * spacing;
  for (int i = 1; i < count; ++i)
    copyOf(parent, server, placeholder, placeholder->namedAddress(), pitch * i + 4 * (i / qMax(1, groupLength)),
           first + i);
}

void effect_index_helper(QWidget* parent, TMemAPIBasic& server, CMeter* placeholder, const QString& pattern,
                         int channel, int firstNumber, int count, int spacing)
{
  if (!SYS_ASSERT_IN(NS_AssertSources::kMeterCommon, parent, "context") ||
      !SYS_ASSERT_IN(NS_AssertSources::kMeterCommon, placeholder, "obj"))
    return;
  // The old binding is dropped before the address changes. The whole row shares one channel and
  // differs by number: firstNumber 3 with count 2 gives 3 and 4.
  placeholder->disconnectMemAPI();
  placeholder->setNamedAddress(pattern.arg(firstNumber));
  bindMeter(server, placeholder, channel);
  const int pitch = (placeholder->width() + 7) * spacing;
  for (int i = 1; i < count; ++i)
    copyOf(parent, server, placeholder, pattern.arg(firstNumber + i), pitch * i, channel);
}

}  // namespace NS_MeterCommon
