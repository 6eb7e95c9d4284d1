// The panels of a licensed compressor form are pictures of label children beside its controls, not
// behind them. So that a control drawn partly clear (a key whose legend the panel prints, shared by
// keys of different legends) shows the panel under it, the form takes the panels' pictures, each at
// its place, as its own background picture, which its children show through.
#pragma once

class QWidget;

namespace NS_CompressorPanel {

// Gives the form a background picture made of the pictures of its direct children that carry one,
// with the plates of its value labels in their colours.
void lendPanelsToForm(QWidget* form);

}  // namespace NS_CompressorPanel
