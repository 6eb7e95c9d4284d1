// The console's surround pan editor of one input channel: the room picture of the scene's surround
// mode with the pan pad, six speaker keys, the divergence, rear divergence and LFE knobs, the
// divergence link, the scene's surround mode choice, a channel selector limited to the inputs with
// its list, and the channel's long name, edited in place. Labels at the speakers name the bus that
// feeds each speaker in the current mode.
#pragma once

#include "Widgets/CHardwareWidget.h"
#include "forms/EditorWindowFlags.h"

#include <QWidget>

class CSimpleNotifier;
class QLabel;
class TMemAPIBasic;
class TNameObserver;

class SurroundEditor : public QWidget, public IChannelRebindTarget {
  Q_OBJECT

public:
  // The buses the speaker-to-bus assignment covers.
  enum { kNumBus = 8 };

  SurroundEditor(QWidget* parent = nullptr, const char* name = nullptr, WFlags fl = 0);

  // Binds the editor to the server; only the first call does anything.
  virtual void postInitialize(TMemAPIBasic& server);
  // Writes into the label the lowest bus that feeds the speaker in the scene's mode; without one
  // the label keeps its text.
  virtual void setLabels(const char* format, QLabel& label, int speaker);

  // The selector moved: the whole editor follows it.
  void rebindToChannel(int channel) override;

  TNameObserver* channelNameObserver() const { return m_channelNameObserver; }

public slots:
  virtual void setCoordinate(int x, int y);
  virtual void handle_surroundModeChange(int);
  virtual void chName_bridge(bool isShort, const QString& name);
  virtual void handle_fixNameEdit();
  virtual void handle_abortNameEdit();
  virtual void setTOPLEFT();
  virtual void setTOPCENTER();
  virtual void setTOPRIGHT();
  virtual void setBOTTOMRIGHT();
  virtual void setBOTTOMCENTER();
  virtual void setBOTTOMLEFT();
  virtual void stereoModeChange(int mode);
  virtual void handle_pairModeChanged();

protected slots:
  virtual void languageChange();

private:
  friend class SurroundEditor_Hack;
  void init();
  template <class T>
  T* child(const char* name) const
  {
    return findChild<T*>(QString::fromLatin1(name));
  }
  // The input channel the editor edits: the selector's, or its own one while the console has
  // selected a channel that is not an input.
  int editedChannel() const;

  TMemAPIBasic* m_memapi = nullptr;
  TNameObserver* m_channelNameObserver = nullptr;
  CSimpleNotifier* m_pairMode1 = nullptr;
  CSimpleNotifier* m_pairMode2 = nullptr;
};

// Reaches the server of a surround editor (the selector's re-binding callback uses it).
class SurroundEditor_Hack {
public:
  explicit SurroundEditor_Hack(const SurroundEditor& editor) : m_editor(editor) {}
  TMemAPIBasic* server() const { return m_editor.m_memapi; }

private:
  const SurroundEditor& m_editor;
};

// Watches the eight buses ("00" to "07") of one assignment value for the editor.
void observer_helper(TMemAPIBasic& server, const QString& name, SurroundEditor* editor);
