// The parameter blocks of the host calls that are carried to the GUI thread.
#pragma once

#include "PlixPluginWrapper/SimpleMarshaller.h"
#include "platform/com/HostRecords.h"
#include "platform/com/PluginInterfaces.h"

// Declarations are enough here because the blocks only hold or pass pointers to these classes.
class CompIMPInitialise;
class CompIPropertyPage;
class IMPAsyncOutput;

// IPropertyPage::Activate, asynchronous; the rectangle is copied.
class IPropertyPage_Activate_params : public TSimpleMarshaller {
public:
  IPropertyPage_Activate_params(IPropertyPage* page, void** parent, const tagRECT& rect, bool modal);
  // Null when the stored object is not a property page; marshall then records E_UNEXPECTED instead
  // of calling.
  IPropertyPage* target() const;
  // Static, and takes a plain QObject, so that one function signature serves every block class;
  // the block itself is recovered by a cast.
  static void marshall(QObject* object);

  // Not copied, unlike the rectangle: what it points to must still be there when Activate runs.
  void** m_parent;
  tagRECT m_rect;
  bool m_modal;
};

// IPropertyPage::Show, asynchronous.
class IPropertyPage_Show_params : public TSimpleMarshaller {
public:
  IPropertyPage_Show_params(IPropertyPage* page, unsigned int command);
  IPropertyPage* target() const;
  static void marshall(QObject* object);

  unsigned int m_command;
};

// IPropertyPage::Move, asynchronous; the rectangle is copied.
class IPropertyPage_Move_params : public TSimpleMarshaller {
public:
  IPropertyPage_Move_params(IPropertyPage* page, const tagRECT& rect);
  IPropertyPage* target() const;
  static void marshall(QObject* object);

  tagRECT m_rect;
};

// CompIPropertyPage::removeUI, asynchronous; holds a reference of its own on the page's owner.
class IPropertyPage_removeUI_params : public TSimpleMarshaller {
public:
  // Takes the concrete page, since removeUI is called on that class and not through the interface.
  IPropertyPage_removeUI_params(CompIPropertyPage* page, CompIMPInitialise* owner);
  ~IPropertyPage_removeUI_params() override;
  CompIPropertyPage* target() const;
  static void marshall(QObject* object);

  // The call itself does not use it; it only keeps the owner alive until the block is destroyed.
  CompIMPInitialise* m_owner;
};

// IMPInitialise::MPDisconnect, synchronous.
class IMPInitialise_MPDisconnect_params : public TSimpleMarshaller {
public:
  // The counted flag goes unchanged to TSimpleMarshaller.
  IMPInitialise_MPDisconnect_params(IMPInitialise* component, bool counted);
  IMPInitialise* target() const;
  static void marshall(QObject* object);
};

// Blocks that no call posts; each carries its call should one be carried.
class IPropertyPage_Deactivate_params : public TSimpleMarshaller {
public:
  explicit IPropertyPage_Deactivate_params(IPropertyPage* page);
  IPropertyPage* target() const;
  static void marshall(QObject* object);
};

class IPropertyPage_GetPageInfo_params : public TSimpleMarshaller {
public:
  IPropertyPage_GetPageInfo_params(IPropertyPage* page, tagPROPPAGEINFO* info);
  IPropertyPage* target() const;
  static void marshall(QObject* object);

  // Belongs to the caller and is handed to GetPageInfo as it is, so it must outlive the call.
  tagPROPPAGEINFO* m_info;
};

class IPropertyPage_SetObjects_params : public TSimpleMarshaller {
public:
  IPropertyPage_SetObjects_params(IPropertyPage* page, ULONG count, IUnknown** objects);
  IPropertyPage* target() const;
  static void marshall(QObject* object);

  // The number of entries in m_objects; the two are passed on together and not checked against
  // each other.
  ULONG m_count;
  IUnknown** m_objects;
};

class IMPInitialise_MPConnect_params : public TSimpleMarshaller {
public:
  IMPInitialise_MPConnect_params(IMPInitialise* component, IUnknown* client, IMPAsyncOutput* output,
                                 _MPINITIALISE_MODE mode, ULONG reserved, ULONG* flags);
  IMPInitialise* target() const;
  static void marshall(QObject* object);

  // This pointer and m_output are held without a reference of the block's own.
  IUnknown* m_client;
  IMPAsyncOutput* m_output;
  _MPINITIALISE_MODE m_mode;
  ULONG m_reserved;
  // Passed straight to MPConnect, so it has to point to live storage until that call returns.
  ULONG* m_flags;
};
