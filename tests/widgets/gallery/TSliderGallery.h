// The slider family's page of the widget gallery: faders of both laws (one flipped), knobs drawn
// from a strip in its three looks, text sliders in time and table mode and a send bar, each bound
// to a fader parameter of its own channel, whose value the page sets to show the state.
#pragma once

#include "TGalleryPageWidget.h"
#include "memAPI2/ConsoleChannelNumbers.h"

#include <QList>
#include <QWidget>

class CAux;
class CDial;
class CFader;
class CLabelDisplay;
class CTextSlider;
class TMemAPIBasic;

class TSliderGallery : public TGalleryPageWidget {
  Q_OBJECT

public:
  static constexpr const char* kTitle = "Tovra4000 Slider Gallery";

  explicit TSliderGallery(TMemAPIBasic& server, QWidget* parent = nullptr);

  // Input fader at 0 dB (+10 dB law), bus fader at its top (0 dB law), an input fader low; all
  // flipped as the forms' faders are (the maximum at the top).
  CFader* inputFader = nullptr;
  CFader* busFader = nullptr;
  CFader* flippedFader = nullptr;
  QList<CLabelDisplay*> faderTexts;
  // Knobs of the strip's three looks at low, middle and full turn.
  QList<CDial*> knobs;
  QList<CLabelDisplay*> knobTexts;
  CTextSlider* timeSlider = nullptr;
  CTextSlider* tableSlider = nullptr;
  CAux* aux = nullptr;
  CLabelDisplay* auxText = nullptr;

  // The input fader channels the page binds, and the values it gives them.
  struct TShown {
    int channel;
    long value;
  };
  static constexpr TShown kInput{6, 823};
  static constexpr TShown kFlipped{7, 200};
  static constexpr int kBusChannel = ConsoleChannel::kFirstBus;
  static constexpr TShown kKnobs[3] = {{8, 200}, {9, 512}, {10, 1023}};
  static constexpr TShown kTime{11, 480};
  static constexpr TShown kTable{12, 623};
  static constexpr TShown kAux{13, 700};

private:
  void setInputFader(int channel, long value);
};
