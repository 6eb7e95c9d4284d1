// The surround pan of one channel as the link rules mirror it onto the pair partner.
#pragma once
#include <QtGlobal>

struct SurrParams {
  quint8 direction;
  quint8 pattern;
  qint8 x, y, width, depth, offsetX, offsetY;
};

// x and y of out from those of in by in's pattern (even or odd channel).
void SurroudXYSet(quint32 channel, SurrParams in, SurrParams* out);
// Width, depth and offsets of out from in by in's pattern and direction.
void SurroudWDOffsetXYSet(quint32 channel, SurrParams in, SurrParams* out);
// The partner's direction code by in's pattern and direction.
void SurroudDirectionSet(SurrParams in, SurrParams* out);

// How a link pattern mirrors a pair of coordinates for an even (0) or odd (1) channel: swap takes
// the output x from y and the output y from x; the signs apply after the swap.
struct SurroundXYPattern {
  quint8 swap;
  qint8 signX, signY;
};
// How a link pattern mirrors width and depth: swap takes the width from the depth and the depth
// from the width; the output width (depth) is negated when in's direction equals widthNegDirection
// (depthNegDirection); -1 never.
struct SurroundWDPattern {
  quint8 swap;
  qint8 widthNegDirection, depthNegDirection;
};

constexpr quint32 kSurroundPatterns = 8;
constexpr quint32 kSurroundDirections = 7;
extern const SurroundXYPattern kSurroundXYPatterns[kSurroundPatterns][2];
extern const SurroundWDPattern kSurroundWDPatterns[kSurroundPatterns][2];
extern const quint8 DirectionTable[kSurroundPatterns * kSurroundDirections];
