/*
 * Works out a channel's surround pan as its pair partner should have it, using swap and sign rules
 * chosen by link pattern and even or odd channel. The input arrives as a copy, so out may be the
 * structure it was taken from.
 */
#include "memAPI2/handlers/SurroundGeometry.h"

namespace {

qint8 signedBy(qint8 sign, qint8 v)
{
  return qint8(sign * qint32(v));
}

// Mirrors one coordinate pair; patterns above 7 leave out as it is.
bool mirror(quint32 channel, quint8 pattern, qint8 x, qint8 y, qint8* outX, qint8* outY)
{
  if (pattern >= kSurroundPatterns)
    return false;
  const SurroundXYPattern& p = kSurroundXYPatterns[pattern][channel & 1u];
  *outX = signedBy(p.signX, p.swap ? y : x);
  *outY = signedBy(p.signY, p.swap ? x : y);
  return true;
}

}  // namespace

void SurroudXYSet(quint32 channel, SurrParams in, SurrParams* out)
{
  mirror(channel, in.pattern, in.x, in.y, &out->x, &out->y);
}

void SurroudWDOffsetXYSet(quint32 channel, SurrParams in, SurrParams* out)
{
  if (!mirror(channel, in.pattern, in.offsetX, in.offsetY, &out->offsetX, &out->offsetY))
    return;
  const SurroundWDPattern& p = kSurroundWDPatterns[in.pattern][channel & 1u];
  const qint8 width = p.swap ? in.depth : in.width;
  const qint8 depth = p.swap ? in.width : in.depth;
  // A rule of -1 matches no direction, because the direction is unsigned before it is widened. The
  // test uses in's direction, not the partner's.
  out->width = qint32(in.direction) == p.widthNegDirection ? signedBy(-1, width) : width;
  out->depth = qint32(in.direction) == p.depthNegDirection ? signedBy(-1, depth) : depth;
}

void SurroudDirectionSet(SurrParams in, SurrParams* out)
{
  if (in.pattern < kSurroundPatterns && in.direction < kSurroundDirections)
    out->direction = DirectionTable[in.pattern * kSurroundDirections + in.direction];
}
