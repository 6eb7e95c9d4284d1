// What the hall, room and plate reverb editors share: the form of one design built from its table
// on the add-on frame (which applies the add-on family rule), the zoom pull-down over the grid
// pictures and the graph, the sliding parameter panel with its label and button kept in step, the
// meters switched between the effect's input and output, and the reverb-time field following the
// room size. The open/close label above the panel is drawn as the key of the panel: a click on it
// does what a click on the small panel button beside it does.
#pragma once

#include "forms/AddOnFrame.h"

class CAnimMenu;
class CPixmapMeter;
class CPixmapSwitcher;
class CPullDownMenu;
class CReverbGraph;
class CTextSlider;
class CToggleControl;
class QLabel;

class CReverbForm : public CAddOnForm {
  Q_OBJECT

public:
  // The parts in which the three forms differ besides their tables.
  struct TReverbSpec {
    CAddOnForm::TFormSpec form;
    const char* prefix;  // of the child names: "largeHall", "warmRoom", "plate1"
    const char* meterPrefix;  // of the meters and the input marker: "ZolnHall", ...
    const char* typeWord;  // of the form's own slots: "Hall", "Room", "Plate"
    const char* zoomInName;  // the zoom-in button's name suffix
    const NS_FormTable::TFormProperty* properties;
    int propertyCount;
    int defaultZoom;  // the zoom entry a new form shows
  };
  static constexpr int kWindowFontSizeOpen = 10;

  CReverbForm(QWidget* parent, const char* name, WFlags flags, const TReverbSpec& spec);

  // 1 while the sliding parameter panel is open, else 0.
  virtual int menuStatus() const;
  // Opens (nonzero) or closes (0) the panel at once. Once the form is finished, the open/close
  // label shows the panel's status and the panel button its state, whatever they showed before.
  void applyMenuStatus(int status);

  // The parts of the form.
  CReverbGraph* graph() const;
  CPixmapSwitcher* gridPicture() const;
  CPullDownMenu* zoomMenu() const;
  CToggleControl* zoomInButton() const;
  CToggleControl* zoomOutButton() const;
  CAnimMenu* slidingMenu() const;
  CPixmapSwitcher* openCloseLabel() const;
  CToggleControl* panelButton() const;
  QWidget* parameterPanel() const;
  CTextSlider* valueField(const char* suffix) const;
  CPixmapMeter* meter(bool right) const;
  QLabel* inputMarker() const;
  // How many times the reverb-time field re-read its limits on a room-size change.
  int reverbTimeReloads() const { return m_reverbTimeReloads; }

  // The form's own slots, under the names of the type word.
  void postInitialize(TMemAPIBasic& server) override;

protected:
  QList<QWidget*> boundMeters() const override;
  // A press and release of the left button on the open/close label go to the panel button.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The end of construction: settings, connections and init.
  void finishForm();
  void initReverb();
  // The room size changed: the reverb-time field reads its limits and value again.
  void roomSizeChanged();
  // 0 shows the input marker and meters the effect's input; any other position its output.
  void meterPositionChanged(int position);
  // The graph chooses its zoom for the reverb's end, and the menu follows it.
  void openingAutoZoom();

private:
  template <class T>
  T* part(const char* suffix, bool meterName = false) const;

  TReverbSpec m_spec;
  bool m_finished = false;
  int m_reverbTimeReloads = 0;
};
