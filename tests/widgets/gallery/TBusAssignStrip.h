// The bus-assign buttons of a channel strip as the gallery and the widget tests make them: eight
// buttons in two columns bound to the channel's routing, with the gallery's bus pictures and, for
// the surround modes, its surround pictures.
#pragma once

class CCompositeRouter;
class QWidget;

namespace NS_GalleryPage {

// A strip on the parent at its top left; without pictures its buttons have no picture lists.
CCompositeRouter* busAssignStrip(QWidget* parent, const char* name, bool pictures = true);

}  // namespace NS_GalleryPage
