// The panel fonts the editor windows name ("Mixorra Dot Font 1", "Mixorra Dot Font 3", "Mixorra Big
// Font"): the build draws them into the bundle's resources (fonts/), and the page makes them known
// to the toolkit when it loads.
//
// A dot of the panel fonts is whole screen pixels at the sizes the windows use (13 pixels per em,
// 10 points on a 96 dpi screen, for the dot fonts; 27, 20 points, for the big font: see
// tools/fontgen). They are drawn without smoothing: a text placed between two pixels (centred in an
// odd width, say) then still lights each dot as whole pixels, where smoothing would spread every
// column over two at half strength.
#pragma once

#include <QFont>
#include <QString>

namespace NS_PanelFonts {

// Registers every font file of resourcesDir/fonts with the font database, each file once for the
// life of the process. Returns the number of font files known from that folder. GUI thread only.
int registerFonts(const QString& resourcesDir);

// The base font (its size, weight and the rest) in the panel font of the family, drawn without
// smoothing.
QFont panelFont(const char* family, const QFont& base = QFont());

}  // namespace NS_PanelFonts
