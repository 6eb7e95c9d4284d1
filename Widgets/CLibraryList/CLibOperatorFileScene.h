// The file operator of scene files: the patch links and the title of stored scene images.
#pragma once

#include "Widgets/CLibraryList/CLibOperatorFileGen.h"

class CLibOperatorFileScene : public CLibOperatorFileGen {
  Q_OBJECT

public:
  CLibOperatorFileScene(TLibraryListRows* list, unsigned long libKind);

  unsigned char getPatchLinkIn(unsigned short row) override;
  qint16 setPatchLinkIn(unsigned short row, unsigned char link) override;
  unsigned char getPatchLinkOut(unsigned short row) override;
  qint16 setPatchLinkOut(unsigned short row, unsigned char link) override;
  qint16 setTitle(unsigned short row, QString title) override;

private:
  unsigned char patchLink(unsigned short row, bool input);
  qint16 setPatchLink(unsigned short row, unsigned char link, bool input);
};
