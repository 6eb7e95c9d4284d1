// The picture button of every on/off switch of the editor windows (mute, bypass, link, phase,
// select keys): bound to one parameter, it shows its off, on or tracking picture. It works as a
// plain toggle (writing its on-value or 0, optionally inverted), as a bit-mask toggle (setting or
// clearing the bits of bitMask in the value, after a question) or as a select key standing for a
// console channel (pressing it selects the channel; it lights while its channel is selected and
// blinks while the other half of its pair is).
#pragma once

#include "KernelLayer/proxies/MemProxy.h"
#include "Widgets/base/CWidgetPaintBase.h"
#include "Widgets/base/TClickDelay.h"
#include "Widgets/base/TPaintedWidget.h"

#include <QPixmap>
#include <QPointer>
#include <QToolButton>

class CSimpleNotifier;

// Pixmap-cache key prefixes of a button's rescaled tracking and on pictures (the object name follows).
extern const char* const TRACKING_STATE_CACHE_KEY;
extern const char* const ON_STATE_CACHE_KEY;

// The console's selected channel in the numbering of the select keys.
int getCurrentChannel(TServerValues& server);
// Whether the select key of the channel stands for both halves of a pair.
bool isPaired(int channel);

class COnOffButton : public TPaintedWidget<QToolButton>, public TMemProxy {
  Q_OBJECT
  TMEMPROXY_TOOLKIT_FACE
  TMEMPROXY_DISABLED_UI_FACE
  Q_PROPERTY(QPixmap offState READ offState WRITE setOffState)
  Q_PROPERTY(QPixmap trackingState READ trackingState WRITE setTrackingState)
  Q_PROPERTY(QPixmap onState READ onState WRITE setOnState)
  Q_PROPERTY(bool selectMode READ selectMode WRITE setSelectMode)
  Q_PROPERTY(bool invertedLogic READ invertedLogic WRITE setInvertedLogic)
  Q_PROPERTY(bool disableAutoHide READ disableAutoHide WRITE setDisableAutoHide)
  Q_PROPERTY(int boolClipValue READ boolClipValue WRITE setBoolClipValue)
  Q_PROPERTY(int bitMask READ bitMask WRITE setBitMask)
  Q_PROPERTY(int clickDelay READ clickDelay WRITE setClickDelay)
  Q_PROPERTY(TOnOffStateTrigger offStateTrigger READ offStateTrigger WRITE setOffStateTrigger)
  Q_PROPERTY(TOnOffStateTrigger onStateTrigger READ onStateTrigger WRITE setOnStateTrigger)

public:
  enum TOnOffStateTrigger { buttonRelease = 0, buttonPush = 1 };
  Q_ENUM(TOnOffStateTrigger)
  // The toolkit's button states as the button's slots know them.
  enum { Off = 0, NoChange = 1, On = 2 };

  explicit COnOffButton(QWidget* parent = nullptr, const char* name = nullptr);
  ~COnOffButton() override;

  QPixmap offState() const { return m_off; }
  QPixmap trackingState() const { return m_tracking; }
  QPixmap onState() const { return m_on; }
  bool selectMode() const { return m_selectMode; }
  bool invertedLogic() const { return m_invertedLogic; }
  bool disableAutoHide() const override { return m_disableAutoHide; }
  int boolClipValue() const { return m_boolClipValue; }
  int bitMask() const { return m_bitMask; }
  int clickDelay() const { return m_clickDelay; }
  TOnOffStateTrigger onStateTrigger() const { return m_onStateTrigger; }
  TOnOffStateTrigger offStateTrigger() const { return m_offStateTrigger; }
  // The toolkit state: On when checked, else Off.
  int state() const { return isChecked() ? On : Off; }
  bool isOn() const { return isChecked(); }
  void setOn(bool on) { setChecked(on); }
  // Select keys: the console channel the key stands for (-1 before binding), its pair mode and
  // whether it follows the server's blink clock.
  int ownChannel() const { return m_ownChannel; }
  bool pairMode() const { return m_pairMode != 0; }
  bool blinking() const { return m_blinkingTimerConnected != 0; }
  bool tracking() const { return m_clickDelayTimer.tracking(); }

  // The picture of the button's current look.
  QPixmap staticPixmap() const;
  // Takes the off picture's size as fixed size and rescales the tracking and on pictures to it.
  void reAdjust();

  void connectMemAPI() override;
  void disconnectMemAPI() override;
  QPixmap lookupPixmapInCache() const override { return staticPixmap(); }
  void repaintScreenPrimitive(QPainter& painter, const QRect* clip) override;

public slots:
  void handleStateChanged(int state);
  void handleStateChangedSilent(int state);
  void setOffState(const QPixmap& picture);
  void setTrackingState(const QPixmap& picture);
  void setOnState(const QPixmap& picture);
  void setSelectMode(bool on) { m_selectMode = on; }
  void setInvertedLogic(bool on) { m_invertedLogic = on; }
  void setBoolClipValue(int value) { m_boolClipValue = value; }
  void setBitMask(int mask) { m_bitMask = mask; }
  void setClickDelay(int milliseconds) { m_clickDelay = milliseconds; }
  void setDisableAutoHide(bool on) { m_disableAutoHide = on; }
  void setOnStateTrigger(const TOnOffStateTrigger trigger) { m_onStateTrigger = trigger; }
  void setOffStateTrigger(const TOnOffStateTrigger trigger) { m_offStateTrigger = trigger; }
  void updateErasePixmapSlot() { updateErasePixmap(nullptr); }
  // Nothing calls it: it only reports the failed check.
  void process_bridge();
  void pairModeChanged(int value);
  void doBlink();
  void channelChanged(int channel);

protected slots:
  void clickDelayDone();

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent*) override;

private:
  // The value the button stands for when on.
  int onValue() const { return m_boolClipValue != 0 ? m_boolClipValue : 1; }
  // The bit of the bound channel (none from channel 32 on).
  int channelBit() const;
  bool pushTriggers() const;
  void checkBlinkState();
  void stopBlinking();

  QPixmap m_off;
  QPixmap m_tracking;
  QPixmap m_on;
  bool m_selectMode = false;
  bool m_invertedLogic = false;
  bool m_disableAutoHide = false;
  TOnOffStateTrigger m_onStateTrigger = buttonRelease;
  TOnOffStateTrigger m_offStateTrigger = buttonRelease;
  int m_ownChannel = -1;
  int m_boolClipValue = 0;
  int m_bitMask = 0;
  TClickDelay m_clickDelayTimer;
  int m_clickDelay = 100;
  int m_blinkingTimerConnected = 0;
  int m_pairMode = 0;
  QPointer<CSimpleNotifier> m_pairNotifier;  // child of the button
  bool m_channel57Registered = false;
};
