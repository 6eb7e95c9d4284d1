// A page of the widget gallery: a panel bound to a device server, built of sections with their
// headings and the captions under the widgets, in the look the pages share (TGalleryPage.h).
#pragma once

#include "TGalleryPage.h"

#include <QWidget>

class TMemAPIBasic;

class TGalleryPageWidget : public QWidget {
protected:
  TGalleryPageWidget(TMemAPIBasic& server, QWidget* parent) : QWidget(parent), m_server(server) {}

  // A section of the page at the geometry, headed by its title.
  QWidget* section(const QString& title, const QRect& geometry)
  {
    return NS_GalleryPage::section(this, title, geometry);
  }
  // A small caption, dim or (bright) in the text colour.
  CLabelDisplay* caption(QWidget* parent, const QString& text, const QRect& geometry, bool bright = false)
  {
    return NS_GalleryPage::caption(parent, text, geometry, bright);
  }

  TMemAPIBasic& m_server;
};
