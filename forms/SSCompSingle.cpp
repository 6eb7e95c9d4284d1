/*
 * Drives a left and a right set of meters from a single CCompressorMeterStrip, so one choice of
 * mode serves both sides. Construction connects the form, fills the strip and starts it in the GR
 * mode; the slots then each apply one fixed mode.
 */
#include "forms/SSCompSingle.h"

#include "Widgets/CPixmapMeter.h"
#include "forms/data/CompressorForms.h"

#include <QRadioButton>

namespace {

// clang-format off
const CAddOnForm::TFormSpec kSSCompSingleSpec = {
    "SSCompSingle", SSCompSingle::kEffectType, "Dynra84s", QSize(530, 200),
    NS_CompressorForms::kSSCompSingleChildren, NS_CompressorForms::kSSCompSingleChildCount,
    NS_CompressorForms::kSSCompSingleConnections, NS_CompressorForms::kSSCompSingleConnectionCount};
// clang-format on

}  // namespace

SSCompSingle::SSCompSingle(QWidget* parent, const char* name, WFlags flags)
    : CAddOnForm(parent, name, flags, kSSCompSingleSpec)
{
  makeConnections();
  init();
}

void SSCompSingle::init()
{
  initFrame();
  // Each inner brace is one side: its GR, VU and off meters, then its two VU sources. The left
  // side takes kMeterVU1 and kMeterVU3, the right kMeterVU2 and kMeterVU4.
  m_strip = CCompressorMeterStrip(
      this, group("buttonGroup"), child<QAbstractButton>("sscmp_GRRadio"), child<QAbstractButton>("sscmp_Push_10Radio"),
      child<QAbstractButton>("sscmp_Push_20Radio"), child<QAbstractButton>("sscmp_OffRadio"),
      {{child<CPixmapMeter>("sscmp_GRMeter_L"), child<CPixmapMeter>("sscmp_VUMeter_L"),
        child<CPixmapMeter>("sscmp_OffMeter_L"), "FEkMeterEffectRaw/kMeterVU1", "FEkMeterEffectRaw/kMeterVU3"},
       {child<CPixmapMeter>("sscmp_GRMeter_R"), child<CPixmapMeter>("sscmp_VUMeter_R"),
        child<CPixmapMeter>("sscmp_OffMeter_R"), "FEkMeterEffectRaw/kMeterVU2", "FEkMeterEffectRaw/kMeterVU4"}});
  m_strip.select(CCompressorMeterStrip::kGR);
  VUGRMeterChanged();
}

void SSCompSingle::VU10MeterChanged()
{
  m_strip.apply(CCompressorMeterStrip::kVU10);
}

void SSCompSingle::VU20MeterChanged()
{
  m_strip.apply(CCompressorMeterStrip::kVU20);
}

void SSCompSingle::VUGRMeterChanged()
{
  m_strip.apply(CCompressorMeterStrip::kGR);
}

void SSCompSingle::VUMeterOff()
{
  m_strip.apply(CCompressorMeterStrip::kOff);
}

QList<QWidget*> SSCompSingle::boundMeters() const
{
  // The VU meters are left out, as their sources were handed to the strip.
  return {child<CPixmapMeter>("sscmp_GRMeter_L"), child<CPixmapMeter>("sscmp_GRMeter_R")};
}
