// The licensed compressor forms' LINK and KNEE keys share one pair of pictures, which can carry no
// legend of either: each key gets its legend as a label of its own, laid over its face, that lets
// every click through to the key and shows and hides with it.
#pragma once

class QString;
class QWidget;

namespace NS_CompressorPanel {

// Lays the legend (already translated) over the key's face; nothing without a key.
void labelKey(QWidget* key, const QString& legend);

}  // namespace NS_CompressorPanel
