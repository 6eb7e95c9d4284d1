// The undo entries of an entry's attributes: protection, title, patch link and display colour.
// Each saves the present value when it is made and sets it again through the operator, which saves
// the value it replaces in turn.
#pragma once

#include "Widgets/CLibraryList/undoObject.h"

#include <QPointer>
#include <QString>

class CLibOperatorBasic;

class LibProtectUndoObject : public undoObject {
public:
  LibProtectUndoObject(CLibOperatorBasic* op, unsigned int libNo);
  void execute() override;
  bool saved() const { return m_protect; }

private:
  QPointer<CLibOperatorBasic> m_op;
  bool m_protect = false;
  unsigned int m_libNo;
};

class LibTitleUndoObject : public undoObject {
public:
  LibTitleUndoObject(CLibOperatorBasic* op, unsigned int libNo);
  void execute() override;
  QString saved() const { return m_title; }

private:
  QPointer<CLibOperatorBasic> m_op;
  QString m_title;
  unsigned int m_libNo;
};

class LibLinkUndoObject : public undoObject {
public:
  // which: 0 the input-patch link, 1 the output-patch link; any other value saves and does nothing.
  LibLinkUndoObject(CLibOperatorBasic* op, unsigned int libNo, int which);
  void execute() override;
  unsigned char saved() const { return m_link; }

private:
  QPointer<CLibOperatorBasic> m_op;
  unsigned char m_link = 0;
  unsigned int m_libNo;
  int m_which;
};

class LibColorUndoObject : public undoObject {
public:
  LibColorUndoObject(CLibOperatorBasic* op, unsigned int libNo);
  void execute() override;
  unsigned char saved() const { return m_colour; }

private:
  QPointer<CLibOperatorBasic> m_op;
  unsigned int m_libNo;
  unsigned char m_colour = 0;
};
