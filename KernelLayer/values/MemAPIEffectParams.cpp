// The device server's effect parameters: the mapping of (element, parameter) addresses to the
// effect display engine's positions, under the server lock.
#include "KernelLayer/serverdecl/MemAPI.h"

#include "KernelLayer/EffectDisp/CEffectDisp.h"
#include "KernelLayer/EffectDisp/fx_adrcnv.h"
#include "KernelLayer/EffectDisp/fx_engineConst.h"
#include "KernelLayer/EffectDisp/fx_library.h"
#include "memAPI2/CElement.h"
#include "memAPI2/MemParamNumbers.h"

#include "KernelLayer/support/Utilities.h"
#include "memAPI2/MemElementNumbers.h"

#include <QMutexLocker>
#include <QPixmap>
#include <QString>

namespace {

using Elem::kEffect;
using Param::kEffect::kEffectType;
constexpr int kTempoPosition = 66;

// The display position of an address for the unit's effect type: the second position of a pair
// when the back-converted parameter differs (the low word of a freeze sample position), else the
// first. False when the address has none.
bool positionOf(CElement** elements, unsigned long element, unsigned long param, int unit, int& position)
{
  // Without a model or for a unit out of range there is no type to look up, so the address has no
  // position.
  CElement* effect = elements ? elements[kEffect] : nullptr;
  if (!effect || unit < 0 || unit > kFxLastUnit)
    return false;
  // Read straight from the element: TMemAPI::getIndParam on an effect address goes through
  // getFxParam and would end up here again.
  const quint8 type = quint8(effect->GetIndParam(quint32(unit), kEffectType));
  FX_MEMAPI_ADR address{quint32(element), quint32(param)};
  // Both positions start as absent, so one that the conversion does not fill in is recognised
  // below.
  FX_ADR2POS pos{kFxNoPosition, kFxNoPosition};
  if (fx_cnvAdrToDispPos(type, &address, &pos) != 1 || pos.pos == kFxNoPosition)
    return false;
  FX_MEMAPI_ADR back{};
  // Converting the first position back tells which word was asked for. If a pair lay at parameters
  // 10 and 11, the first position would give 10, and a request for 11 would take the second.
  fx_cnvDispToAdrOfs(type, pos.pos, &back);
  position = (pos.pos2 != kFxNoPosition && back.param != quint32(param)) ? pos.pos2 : pos.pos;
  return true;
}

}  // namespace

bool TMemAPI::getFxParam(FX_PRMINFO& info, unsigned long element, unsigned long param, int unit, int mask) const
{
  // getIndParam calls this with the lock already held, so the lock has to be recursive.
  QMutexLocker lock(&m_lock);
  int position = 0;
  // On false, info is left as the caller set it, and getIndParam falls back to the value stored in
  // the model.
  if (!m_effectDisp || !positionOf(elements(), element, param, unit, position))
    return false;
  m_effectDisp->GetParam(unit, position, &info, static_cast<unsigned long>(mask));
  return true;
}

bool TMemAPI::setFxParam(unsigned long element, unsigned long param, int unit, long value, unsigned long dirty)
{
  QMutexLocker lock(&m_lock);
  setDocumentDirty(true);
  int position = 0;
  // False tells setIndParam that the engine did not take the value, and it then writes the element
  // directly.
  if (!m_effectDisp || !positionOf(elements(), element, param, unit, position))
    return false;
  // The engine's status is not passed on: true means that the value was handed over, and
  // setIndParam reads back what came of it.
  m_effectDisp->SetParam(unit, position, int(value), dirty);
  return true;
}

int TMemAPI::getFxConfirm(int a, int b, int c, int d, signed char* text)
{
  return int(fx_getConf(a, b, c, d, text));
}

int TMemAPI::chkHugeFxType(unsigned char unit, unsigned char type)
{
  // The lock is held because the check is given the model's elements.
  QMutexLocker lock(&m_lock);
  return fx_chkHugeFxType(unit, type, elements());
}

bool TMemAPI::isHiddenFxParam(int unit, int position) const
{
  QMutexLocker lock(&m_lock);
  // With no engine there is nothing to show, so each position counts as hidden.
  if (!m_effectDisp)
    return true;
  FX_PRMINFO info{};
  // Starts at 0, so a position for which the engine fills in nothing counts as hidden.
  info.valid = 0;
  m_effectDisp->GetParam(unit, position, &info, FxMask::kValid);
  return info.valid == 0;
}

int TMemAPI::getDisplayStringForEffectValue(int unit, int position, QString& text, QPixmap& picture, int value) const
{
  QMutexLocker lock(&m_lock);
  FX_PRMINFO info{};
  const quint32 status = m_effectDisp ? m_effectDisp->GetParam(unit, position, &info, FxMask::kAll) : FxStatus::kNoType;
  const quint32 pictures = FxStatus::kNotePicture | FxStatus::kModNotePicture | FxStatus::kRatioPicture;
  // The picture kinds are bits set beside kOk, while the plain text branch below asks for kOk
  // alone.
  if ((status & FxStatus::kOk) && (status & pictures)) {
    // Notes 000-014, modulation notes 100-115, ratios 200-215; outside its set the number.
    const bool mod = status & FxStatus::kModNotePicture;
    // A modulation note wins when both bits are set, so one set of pictures is chosen.
    const bool ratio = !mod && (status & FxStatus::kRatioPicture);
    const int last = mod || ratio ? 15 : 14;
    if (value >= 0 && value <= last) {
      // Value 3 gives 003.png for a note, 103.png for a modulation note and 203.png for a ratio.
      // The text receives the file name as well.
      QString name = QString::asprintf("%03d.png", value + (mod ? 100 : ratio ? 200 : 0));
      picture = NS_Utilities::loadPixmap(name);
      text = name;
    } else {
      // The picture is left as the caller passed it.
      text = QString::number(value);
    }
  } else if (status == FxStatus::kOk) {
    const char* chars = reinterpret_cast<const char*>(info.text);
    // The length is bounded by the array, so a text that fills it without a terminator is not read
    // past its end. The value argument plays no part here: the text is the engine's own.
    text = QString::fromLatin1(chars, qsizetype(qstrnlen(chars, sizeof info.text)));
    if (position == kTempoPosition)
      text = QStringLiteral("%1 BPM").arg(text);
  } else {
    text = QStringLiteral("INF");
  }
  // Trims the ends and folds inner runs of blanks into one.
  text = text.simplified();
  return 1;
}

int TMemAPI::getDisplayStringForEffectValue(unsigned long element, unsigned long param, int unit, QString& text,
                                            QPixmap& picture, int value) const
{
  // Set first, so an address with no display position keeps this text and leaves the picture
  // alone.
  text = QStringLiteral("None");
  // getIndParam takes and releases the lock itself; the overload called below takes it again.
  const quint8 type = quint8(getIndParam(kEffect, kEffectType, unit, 0));
  FX_MEMAPI_ADR address{quint32(element), quint32(param)};
  FX_ADR2POS pos{kFxNoPosition, kFxNoPosition};
  if (fx_cnvAdrToDispPos(type, &address, &pos) == 1 && pos.pos != kFxNoPosition)
    return getDisplayStringForEffectValue(unit, pos.pos, text, picture, value);
  return 1;
}
