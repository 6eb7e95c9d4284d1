#include "forms/Reelvane.h"

#include "KernelLayer/values/ServerValues.h"
#include "Widgets/CDial.h"
#include "Widgets/CLabelDisplay.h"
#include "Widgets/CMovieWidget.h"
#include "Widgets/CPixmapMeter.h"
#include "Widgets/CPixmapSwitcher.h"
#include "Widgets/CToggleControl.h"
#include "forms/data/ReelvaneForm.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"

namespace {

const CAddOnForm::TFormSpec kReelvaneSpec = {"Reelvane",
                                             Reelvane::kEffectType,
                                             "Reelvane",
                                             QSize(533, 270),
                                             NS_ReelvaneForm::kChildren,
                                             NS_ReelvaneForm::kChildCount,
                                             NS_ReelvaneForm::kConnections,
                                             NS_ReelvaneForm::kConnectionCount,
                                             NS_ReelvaneForm::kProperties,
                                             NS_ReelvaneForm::kPropertyCount};

// kBackupEffect: kEffectVUType and kEffectVUAdjust on the unit.
using Elem::kBackupEffect;

// The value labels of each side; the VU-adjust value follows the recording side.
const char* const kLeftLabels[] = {"lHighDisplay", "lHighDisplay_2", "lHighDisplay_2_2"};
const char* const kRightLabels[] = {"lHighDisplay_2_2_2_2", "lHighDisplay_2_2_2_2_2", "lHighDisplay_2_2_2_2_2_2"};
const char* const kVUAdjustLabel = "lHighDisplay_2_2_2";

// Tape types 0 and 1 print their values in red, the others in white.
QColor fontColour(int type)
{
  return type == 0 || type == 1 ? QColor(255, 0, 0) : QColor(255, 255, 255);
}

}  // namespace

Reelvane::Reelvane(QWidget* parent, const char* name, WFlags flags) : CAddOnForm(parent, name, flags, kReelvaneSpec)
{
  makeConnections();
  init();
}

void Reelvane::init()
{
  initFrame();
  setCurrentImage(1);
  if (auto* movie = child<CMovieWidget>("tapeMovie"))
    movie->init();
  for (const char* name : {"recordToggleControl", "oldNewToggleControl", "speedToggleControl"})
    if (auto* toggle = child<CToggleControl>(name))
      toggle->setState(false);
  m_vuAdjust = 0;
  updateVUControls();
  m_record = 0;
  meterModeChange(0);
  m_leftImage = 1;
  m_rightImage = 1;
  // The pictures size some children on their own: the table's geometry holds.
  for (int i = 0; i < NS_ReelvaneForm::kChildCount; ++i) {
    const NS_FormTable::TFormChild& row = NS_ReelvaneForm::kChildren[i];
    if (auto* w = child<QWidget>(row.name))
      w->setGeometry(row.geometry.x, row.geometry.y, row.geometry.width, row.geometry.height);
  }
}

bool Reelvane::hasVUParameters(const TMemAPIBasic& server)
{
  return serverValues(server).getNumParams(kBackupEffect) > Param::kBackupEffect::kEffectVUAdjust;
}

void Reelvane::postInitialize(TMemAPIBasic& server)
{
  const bool bound = memapi() == &server;
  CAddOnForm::postInitialize(server);
  if (bound || memapi() != &server)
    return;
  unbindMissingVUParameters(server);
  const long vuType =
      hasVUParameters(server)
          ? serverValues(server).getIndParam(kBackupEffect, Param::kBackupEffect::kEffectVUType, effectUnit(), 0)
          : 0;
  handleRecord(vuType != 0);
  if (auto* movie = child<CMovieWidget>("tapeMovie"))
    movie->playBackSpeed(playbackSpeed());
}

void Reelvane::unbindMissingVUParameters(TMemAPIBasic& server)
{
  if (hasVUParameters(server))
    return;
  // Without the values the two controls would read and write beyond the element: they stay
  // unbound, and the record switch stays off.
  for (const char* name : {"recordToggleControl", "vuAdjustDial"}) {
    auto* proxy = dynamic_cast<TMemProxy*>(child<QWidget>(name));
    if (!proxy)
      continue;
    proxy->disconnectMemAPI();
    proxy->setNamedAddress(QString());
  }
  if (auto* record = child<CToggleControl>("recordToggleControl"))
    record->setState(false);
}

bool Reelvane::playbackSpeed() const
{
  auto* speed = child<CToggleControl>("speedToggleControl");
  return speed && speed->getState();
}

void Reelvane::setPlaybackSpeed(bool status)
{
  if (auto* speed = child<CToggleControl>("speedToggleControl"))
    speed->setState(status);
  if (auto* movie = child<CMovieWidget>("tapeMovie"))
    movie->playBackSpeed(status);
}

void Reelvane::setTapePathPrefix(const QString& prefix)
{
  if (auto* movie = child<CMovieWidget>("tapeMovie"))
    movie->setPathPrefix(prefix);
}

QString Reelvane::tapePathPrefix() const
{
  auto* movie = child<CMovieWidget>("tapeMovie");
  return movie ? movie->pathPrefix() : QString();
}

int Reelvane::setCurrentImage(int id)
{
  emit updateLeftView(id);
  emit updateRightView(id);
  updateVUControls();
  return 1;
}

void Reelvane::setLeftImage(int id)
{
  emit updateLeftView(id);
  updateVUControls();
  m_leftImage = id;
  setLeftFontColor(id);
}

void Reelvane::setRightImage(int id)
{
  emit updateRightView(id);
  updateVUControls();
  m_rightImage = id;
  setRightFontColor(id);
}

void Reelvane::setLabelColour(const char* name, const QColor& colour)
{
  auto* label = child<CLabelDisplay>(name);
  if (!label)
    return;
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, colour);
  label->setPalette(p);
  // The whole text again (not cut), so that it is drawn in the new colour; cleared through the
  // label's own setText, which keeps an unchanged text as it is.
  const QString text = label->text();
  label->setText(QString());
  label->setText(text);
}

void Reelvane::setLeftFontColor(int id)
{
  const QColor colour = fontColour(id);
  for (const char* name : kLeftLabels)
    setLabelColour(name, colour);
  if (m_record == 0)
    setLabelColour(kVUAdjustLabel, colour);
}

void Reelvane::setRightFontColor(int id)
{
  const QColor colour = fontColour(id);
  for (const char* name : kRightLabels)
    setLabelColour(name, colour);
  if (m_record == 1)
    setLabelColour(kVUAdjustLabel, colour);
}

void Reelvane::handleRecord(bool enabled)
{
  m_record = enabled ? 1 : 0;
  setLeftFontColor(m_leftImage);
  setRightFontColor(m_rightImage);
  meterModeChange(m_record);
  updateVUControls();
  auto* left = child<CPixmapSwitcher>("leftPixmapSwitcher");
  auto* right = child<CPixmapSwitcher>("rightPixmapSwitcher");
  if (!left || !right)
    return;
  right->setUpdatesEnabled(false);
  for (CPixmapSwitcher* reel : {left, right}) {
    reel->setImageGroup(enabled);
    reel->setCurrentImage(reel->getCurrentImageID());
    // The same image id changes nothing by itself: the reel is drawn again from its new group.
    reel->updateErasePixmap(nullptr);
  }
  left->updateDimensions();
  right->updateDimensions();
  right->move(left->x() + left->width(), left->y());
  right->setUpdatesEnabled(true);
  right->repaint();
}

void Reelvane::doVUChange()
{
  m_vuAdjust = 1 - m_vuAdjust;
  updateVUControls();
}

void Reelvane::updateVUControls()
{
  auto* dial = child<CDial>("vuAdjustDial");
  auto* level2 = child<CPixmapMeter>("LevelMeter2");
  auto* vu2 = child<CPixmapMeter>("VuMeter2");
  // The push switch is lit while the dial adjusts the VU meters: its second pair of pictures.
  if (auto* toggle = child<CToggleControl>("vuAdjustToggle"))
    toggle->setCurrentImage(m_vuAdjust);
  if (dial) {
    dial->setEnabled(m_vuAdjust == 1);
    dial->setDisableDblBuffering(m_vuAdjust == 1);
    dial->setVisible(m_vuAdjust == 1);
  }
  for (QWidget* meter : {static_cast<QWidget*>(level2), static_cast<QWidget*>(vu2)})
    if (meter)
      meter->setVisible(m_vuAdjust == 0);
  // The meter row shows the tape type of the recording side.
  auto* record = child<CToggleControl>("recordToggleControl");
  auto* reel = child<CPixmapSwitcher>(record && record->getState() ? "rightPixmapSwitcher" : "leftPixmapSwitcher");
  if (!reel)
    return;
  const int type = reel->getCurrentImageID();
  if (dial)
    dial->setCurrentImage(type);
  for (const char* name : {"LevelMeter1", "LevelMeter2", "VuMeter1", "VuMeter2"})
    if (auto* meter = child<CPixmapMeter>(name))
      meter->setCurrentImage(type);
}

void Reelvane::meterModeChange(int mode)
{
  // Before the form is bound this only names the sources; binding the form then binds the meters
  // to them, and postInitialize applies the unit's own mode.
  rebindMeter(child<CPixmapMeter>("LevelMeter1"),
              mode == 1 ? "FEkMeterEffectRaw/kMeterVU5" : "FEkMeterEffectRaw/kMeterVU3");
  rebindMeter(child<CPixmapMeter>("LevelMeter2"),
              mode == 1 ? "FEkMeterEffectRaw/kMeterVU6" : "FEkMeterEffectRaw/kMeterVU4");
}
