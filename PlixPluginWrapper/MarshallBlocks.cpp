/*
 * Carries host calls to another thread as objects. Each block stores the arguments of one call,
 * and its static marshall gets the block back as a QObject. From there runBlock finds the target,
 * makes the call with the stored arguments, records the status and releases the waiter. The
 * classes differ only in their arguments, their target type and the call they make.
 */
#include "PlixPluginWrapper/MarshallBlocks.h"

#include "PlixPluginWrapper/CompIMPInitialise.h"
#include "PlixPluginWrapper/CompIPropertyPage.h"
#include "platform/diagnostics/SystemAssert.h"

namespace {

// The block behind a carried call's target. A block that is not one (never one of ours) still
// cannot leave a waiter hanging: a synchronous waiter gives up once the application is gone.
template <class Block>
Block* blockOf(QObject* object, bool quiet = false)
{
  // The cast gives null for a null object as well as for a block of another class. Quiet only
  // leaves out the assertion; the caller still gets null.
  auto* block = dynamic_cast<Block*>(object);
  if (!block && !quiet)
    SYS_ASSERT(block, "xThis");
  return block;
}

// Runs one carried call and marks it done on every path.
template <class Block, class Call>
void runBlock(QObject* object, Call call, bool quiet = false)
{
  Block* block = blockOf<Block>(object, quiet);
  if (!block)
    return;
  // This status remains when target() finds no object of the wanted type, so a call that was not
  // made is not reported as a success.
  HRESULT status = E_UNEXPECTED;
  if (auto* target = block->target())
    status = call(block, target);
  // The status must be stored before the release, since a waiter may read it as soon as it wakes.
  // The block is not touched here after the release.
  block->setStatus(status);
  block->releaseWaitCondition();
}

template <class Interface>
Interface* interfaceOf(IUnknown* unknown)
{
  // A C++ cast rather than QueryInterface, so no reference is added and none has to be released.
  // It gives null when the object does not derive from the interface.
  return dynamic_cast<Interface*>(unknown);
}

}  // namespace

IPropertyPage_Activate_params::IPropertyPage_Activate_params(IPropertyPage* page, void** parent, const tagRECT& rect,
                                                             bool modal)
    : TSimpleMarshaller(page), m_parent(parent), m_rect(rect), m_modal(modal)
{
}

IPropertyPage* IPropertyPage_Activate_params::target() const
{
  return interfaceOf<IPropertyPage>(targetUnknown());
}

void IPropertyPage_Activate_params::marshall(QObject* object)
{
  // Activate receives the address of the block's own rectangle, which is valid for the length of
  // the call even if the caller's is long gone.
  runBlock<IPropertyPage_Activate_params>(
      object, [](auto* b, IPropertyPage* t) { return t->Activate(b->m_parent, &b->m_rect, b->m_modal); });
}

IPropertyPage_Show_params::IPropertyPage_Show_params(IPropertyPage* page, unsigned int command)
    : TSimpleMarshaller(page), m_command(command)
{
}

IPropertyPage* IPropertyPage_Show_params::target() const
{
  return interfaceOf<IPropertyPage>(targetUnknown());
}

void IPropertyPage_Show_params::marshall(QObject* object)
{
  runBlock<IPropertyPage_Show_params>(object, [](auto* b, IPropertyPage* t) { return t->Show(b->m_command); });
}

IPropertyPage_Move_params::IPropertyPage_Move_params(IPropertyPage* page, const tagRECT& rect)
    : TSimpleMarshaller(page), m_rect(rect)
{
}

IPropertyPage* IPropertyPage_Move_params::target() const
{
  return interfaceOf<IPropertyPage>(targetUnknown());
}

void IPropertyPage_Move_params::marshall(QObject* object)
{
  runBlock<IPropertyPage_Move_params>(object, [](auto* b, IPropertyPage* t) { return t->Move(&b->m_rect); });
}

IPropertyPage_removeUI_params::IPropertyPage_removeUI_params(CompIPropertyPage* page, CompIMPInitialise* owner)
    : TSimpleMarshaller(static_cast<IPropertyPage*>(page)), m_owner(owner)
{
  // Paired with the release in the destructor, so the owner outlasts the carried removeUI even if
  // its other holders let go in the meantime.
  safe_acquire1(m_owner);
}

IPropertyPage_removeUI_params::~IPropertyPage_removeUI_params()
{
  // Runs before the base class destructor, so the owner's reference is given up before
  // TSimpleMarshaller cleans up its own part.
  safe_release1(m_owner);
}

CompIPropertyPage* IPropertyPage_removeUI_params::target() const
{
  // Casts to the concrete class rather than to the interface, because removeUI is called on
  // CompIPropertyPage itself.
  return dynamic_cast<CompIPropertyPage*>(targetUnknown());
}

void IPropertyPage_removeUI_params::marshall(QObject* object)
{
  runBlock<IPropertyPage_removeUI_params>(object, [](auto*, CompIPropertyPage* t) {
    t->removeUI();
    // The result of removeUI is not looked at: the status is S_OK once the page was found and the
    // call returned, and E_UNEXPECTED when there was no page.
    return S_OK;
  });
}

IMPInitialise_MPDisconnect_params::IMPInitialise_MPDisconnect_params(IMPInitialise* component, bool counted)
    : TSimpleMarshaller(component, counted)
{
  // The only constructor here that switches the block to synchronous: the poster waits for the
  // disconnect to finish, so runBlock's release is what lets it go on.
  setAsynchronous(false);
}

IMPInitialise* IMPInitialise_MPDisconnect_params::target() const
{
  return interfaceOf<IMPInitialise>(targetUnknown());
}

void IMPInitialise_MPDisconnect_params::marshall(QObject* object)
{
  runBlock<IMPInitialise_MPDisconnect_params>(object, [](auto*, IMPInitialise* t) { return t->MPDisconnect(); });
}

IPropertyPage_Deactivate_params::IPropertyPage_Deactivate_params(IPropertyPage* page) : TSimpleMarshaller(page) {}

IPropertyPage* IPropertyPage_Deactivate_params::target() const
{
  return interfaceOf<IPropertyPage>(targetUnknown());
}

void IPropertyPage_Deactivate_params::marshall(QObject* object)
{
  runBlock<IPropertyPage_Deactivate_params>(object, [](auto*, IPropertyPage* t) { return t->Deactivate(); });
}

// Stores the caller's pointer and not a copy, so the structure must still exist when GetPageInfo
// runs.
IPropertyPage_GetPageInfo_params::IPropertyPage_GetPageInfo_params(IPropertyPage* page, tagPROPPAGEINFO* info)
    : TSimpleMarshaller(page), m_info(info)
{
}

IPropertyPage* IPropertyPage_GetPageInfo_params::target() const
{
  return interfaceOf<IPropertyPage>(targetUnknown());
}

void IPropertyPage_GetPageInfo_params::marshall(QObject* object)
{
  runBlock<IPropertyPage_GetPageInfo_params>(object,
                                             [](auto* b, IPropertyPage* t) { return t->GetPageInfo(b->m_info); });
}

// Neither copies the array nor counts the objects in it; both must stay valid until SetObjects has
// run.
IPropertyPage_SetObjects_params::IPropertyPage_SetObjects_params(IPropertyPage* page, ULONG count, IUnknown** objects)
    : TSimpleMarshaller(page), m_count(count), m_objects(objects)
{
}

IPropertyPage* IPropertyPage_SetObjects_params::target() const
{
  return interfaceOf<IPropertyPage>(targetUnknown());
}

void IPropertyPage_SetObjects_params::marshall(QObject* object)
{
  runBlock<IPropertyPage_SetObjects_params>(
      object, [](auto* b, IPropertyPage* t) { return t->SetObjects(b->m_count, b->m_objects); });
}

// The client, the output and the flags are stored as bare pointers without a reference being taken
// here, so the caller has to keep them alive until MPConnect returns.
IMPInitialise_MPConnect_params::IMPInitialise_MPConnect_params(IMPInitialise* component, IUnknown* client,
                                                               IMPAsyncOutput* output, _MPINITIALISE_MODE mode,
                                                               ULONG reserved, ULONG* flags)
    : TSimpleMarshaller(component), m_client(client), m_output(output), m_mode(mode), m_reserved(reserved),
      m_flags(flags)
{
}

IMPInitialise* IMPInitialise_MPConnect_params::target() const
{
  return interfaceOf<IMPInitialise>(targetUnknown());
}

void IMPInitialise_MPConnect_params::marshall(QObject* object)
{
  // The closing true is the quiet argument: an object that is not this block is passed over
  // without an assertion. A missing target still yields E_UNEXPECTED.
  runBlock<IMPInitialise_MPConnect_params>(
      object,
      [](auto* b, IMPInitialise* t) {
        return t->MPConnect(b->m_client, b->m_output, b->m_mode, b->m_reserved, b->m_flags);
      },
      true);
}
