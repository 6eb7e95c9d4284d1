/*
 * Runs two compressor channels independently, each through its own CCompressorMeterStrip. The init
 * method gives each strip its buttons, meters and VU sources, then puts both in the GR mode. After
 * that, each slot passes one fixed mode to one strip, and channel n is held at index n - 1. No
 * meter mode is stored in this class itself.
 */
#include "forms/SSComp.h"

#include "Widgets/CPixmapMeter.h"
#include "forms/data/CompressorForms.h"

#include <QAbstractButton>

namespace {

const CAddOnForm::TFormSpec kSSCompSpec = {"SSComp",
                                           SSComp::kEffectType,
                                           "Dynra84",
                                           QSize(530, 400),
                                           NS_CompressorForms::kSSCompChildren,
                                           NS_CompressorForms::kSSCompChildCount,
                                           NS_CompressorForms::kSSCompConnections,
                                           NS_CompressorForms::kSSCompConnectionCount};

}  // namespace

SSComp::SSComp(QWidget* parent, const char* name, WFlags flags) : CAddOnForm(parent, name, flags, kSSCompSpec)
{
  makeConnections();
  init();
}

void SSComp::init()
{
  initFrame();
  // The first group has no number in its name, so the groups are listed and not composed like the
  // buttons and meters.
  const char* const groups[2] = {"buttonGroup", "buttonGroup_2"};
  const char* const vu10[2] = {"FEkMeterEffectRaw/kMeterVU1", "FEkMeterEffectRaw/kMeterVU2"};
  const char* const vu20[2] = {"FEkMeterEffectRaw/kMeterVU3", "FEkMeterEffectRaw/kMeterVU4"};
  for (int i = 0; i < 2; ++i) {
    // Numbers start at 1: for i = 1, the stem sscmp_GRMeter becomes sscmp_GRMeter_2.
    auto name = [i](const char* stem) { return QByteArray(stem) + '_' + QByteArray::number(i + 1); };
    auto button = [&](const char* stem) { return child<QAbstractButton>(name(stem).constData()); };
    auto meter = [&](const char* stem) { return child<CPixmapMeter>(name(stem).constData()); };
    m_strips[i] = CCompressorMeterStrip(
        this, group(groups[i]), button("sscmp_GRRadio"), button("sscmp_Push_10Radio"), button("sscmp_Push_20Radio"),
        button("sscmp_OffRadio"),
        {{meter("sscmp_GRMeter"), meter("sscmp_VUMeter"), meter("sscmp_OffMeter"), vu10[i], vu20[i]}});
  }
  // The loop must have run first, since until then the strips are default-constructed and know
  // none of this form's widgets.
  m_strips[0].select(CCompressorMeterStrip::kGR);
  m_strips[1].select(CCompressorMeterStrip::kGR);
  VUGRMeter1Changed();
  VUGRMeter2Changed();
}

void SSComp::VU10Meter1Changed()
{
  m_strips[0].apply(CCompressorMeterStrip::kVU10);
}

void SSComp::VU10Meter2Changed()
{
  m_strips[1].apply(CCompressorMeterStrip::kVU10);
}

void SSComp::VU20Meter1Changed()
{
  m_strips[0].apply(CCompressorMeterStrip::kVU20);
}

void SSComp::VU20Meter2Changed()
{
  m_strips[1].apply(CCompressorMeterStrip::kVU20);
}

void SSComp::VUGRMeter1Changed()
{
  m_strips[0].apply(CCompressorMeterStrip::kGR);
}

void SSComp::VUGRMeter2Changed()
{
  m_strips[1].apply(CCompressorMeterStrip::kGR);
}

void SSComp::VUMeter1Off()
{
  m_strips[0].apply(CCompressorMeterStrip::kOff);
}

void SSComp::VUMeter2Off()
{
  m_strips[1].apply(CCompressorMeterStrip::kOff);
}

QList<QWidget*> SSComp::boundMeters() const
{
  // Only the GR meters are listed; the VU meters' sources went to the strips in init. These names
  // must match the ones composed there.
  return {child<CPixmapMeter>("sscmp_GRMeter_1"), child<CPixmapMeter>("sscmp_GRMeter_2")};
}
