// The colours the panel forms share, as 0xRRGGBB: the value texts and the pop-ups' face.
#pragma once

namespace NS_FormColours {

constexpr int kCyan = 0xA5CFD3;  // value texts and pop-up texts
constexpr int kBlue = 0x313277;  // the pop-ups' face
constexpr int kAmber = 0xFFAA00;

}  // namespace NS_FormColours
