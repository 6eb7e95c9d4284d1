// The panel fonts the editor windows name ("Mixorra Dot Font 1", "Mixorra Dot Font 3", "Mixorra Big
// Font"): the build draws them into the bundle's resources (fonts/), and the page makes them known
// to the toolkit when it loads.
#pragma once

#include <QString>

namespace NS_PanelFonts {

// Registers every font file of resourcesDir/fonts with the font database, each file once for the
// life of the process. Returns the number of font files known from that folder. GUI thread only.
int registerFonts(const QString& resourcesDir);

}  // namespace NS_PanelFonts
