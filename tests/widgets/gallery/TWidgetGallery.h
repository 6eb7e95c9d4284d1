// The widget gallery: a test window with every bound widget in its states, bound to a device
// server (for the tests and the screenshots, one online with the device simulator). Each widget is
// bound to a parameter of its own, whose value the gallery sets to show the state.
#pragma once

#include "TGalleryPageWidget.h"

#include <QList>
#include <QWidget>

class CLabelDisplay;
class CMovieWidget;
class CNameEditor;
class COnOffButton;
class CRadioButton;
class StateDisplayWidget;
class TMemAPIBasic;

class TWidgetGallery : public TGalleryPageWidget {
  Q_OBJECT

public:
  static constexpr const char* kTitle = "Tovra4000 Widget Gallery";

  explicit TWidgetGallery(TMemAPIBasic& server, QWidget* parent = nullptr);

  // The buttons: off, on, held down (tracking), inverted, bit mask, and the select keys of a pair
  // whose second channel is selected (the first one blinks).
  COnOffButton* muteOff = nullptr;
  COnOffButton* muteOn = nullptr;
  COnOffButton* muteTracking = nullptr;
  COnOffButton* bypassInverted = nullptr;
  COnOffButton* linkMask = nullptr;
  COnOffButton* selectBlinking = nullptr;
  COnOffButton* selectOn = nullptr;
  // Three choices of one parameter, and the state picture that shows the same parameter.
  CRadioButton* radios[3] = {};
  StateDisplayWidget* radioState = nullptr;
  // A label in its normal and one in its alternate display.
  CLabelDisplay* labelNormal = nullptr;
  CLabelDisplay* labelAlternate = nullptr;
  // The state pictures of the values 0 to 8, and one whose pictures are all missing.
  QList<StateDisplayWidget*> states;
  StateDisplayWidget* placeholderOnly = nullptr;
  CNameEditor* nameEditor = nullptr;
  CMovieWidget* movie = nullptr;

  // The parameters the gallery binds: (element, parameter, channel) of the model.
  struct TBinding {
    int element;
    int param;
    int channel;
  };
  static constexpr TBinding kMuteOff{25, 0, 0};
  static constexpr TBinding kMuteOn{25, 0, 1};
  static constexpr TBinding kMuteTracking{25, 0, 2};
  static constexpr TBinding kBypass{25, 0, 3};
  static constexpr TBinding kLink{24, 2, 1};
  static constexpr TBinding kChoice{29, 2, 0};
  static constexpr int kLinkMask = 0x0C;
  static constexpr int kSelectChannels[2] = {4, 5};

private:
  COnOffButton* button(QWidget* parent, const char* name, const QString& pictures, const QPoint& at);
  void setValue(const TBinding& b, long value);
};
