// The model's clipboard for one channel strip: all parameters of one channel of a module copied
// into a buffer laid out as a record of a library (the channel library here), from the current
// values or from a stored scene, and pasted into another channel of the same module, into the
// current values or into a stored scene, through a deliver filter the root hands over.
#pragma once
#include "memAPI2/MemTypes.h"
#include "memAPI2/collections/CollectionTypes.h"

#include <functional>

class CMixerMemory;

typedef void (*ChPasteCallbackProc)(unsigned short module, unsigned short channel, unsigned char);

class CChCopy {
public:
  CChCopy(void* owner, quint32 libraryKind, DeliverFilterProc filter);
  virtual ~CChCopy();
  CChCopy(const CChCopy&) = delete;
  CChCopy& operator=(const CChCopy&) = delete;

  virtual void Initialize();
  virtual qint16 Copy();
  virtual qint16 ChannelCopy(quint32 serial, quint8 fromScene);
  virtual qint16 Paste();
  virtual qint16 ChannelPaste(quint32 serial, quint8 toScene, quint32 mask);
  virtual quint8 IsEmpty(quint16* module);
  virtual quint8 HasValidData();
  virtual quint8 SetPasteCallbackProc(quint32 which, ChPasteCallbackProc proc);
  virtual qint16 GetModuleCh(quint16 serial, quint16* module, quint16* channel);
  virtual quint8 SourceIsScene();
  virtual quint8 DstIsScene();
  virtual quint32 GetSelKeyChannel();
  virtual qint16 CopyFromEditBuffer(quint16 module, quint16 channel);
  virtual qint16 CopyFromScene(quint16 scene, quint16 module, quint16 channel);
  virtual qint16 CopyCore(quint16 module, quint16 channel);
  virtual qint16 PasteToEditBuffer(quint16 module, quint16 channel, quint32 mask);
  virtual qint16 PasteToScene(quint16 scene, quint16 module, quint16 channel);
  virtual qint16 PasteCore(quint16 module, quint16 channel, quint32 mask);

  quint8* GetBuffer() const { return buffer; }

protected:
  CLibraryBase* Library() const;
  class CSceneMemory* Scenes() const;
  qint32 SceneState(quint32 param) const;
  // Runs step with the model reading and writing a temporary image of stored scene `scene` in place
  // of the edit buffer (an older scene converted on the way); the image is stored back when
  // writeBack is set and the step succeeded.
  qint16 OnSceneImage(class CSceneMemory* scenes, quint16 scene, const std::function<qint16()>& step, bool writeBack);
  // The module recorded in the buffer.
  virtual quint16 BufferModule();

  CMixerMemory* owner = nullptr;
  CElement** elements = nullptr;
  CLibraryBase** libraries = nullptr;
  quint32 libraryKind = 0;
  quint8* buffer = nullptr;
  quint8 valid = 0;
  DeliverFilterProc filter = nullptr;
  ChPasteCallbackProc pasteCallback1 = nullptr;
  ChPasteCallbackProc pasteCallback2 = nullptr;
};
