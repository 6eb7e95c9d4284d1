// The pictures of the user's manual: one row per picture, the file it is written to and what shows
// it. The manual's text names the files (doc/manual/*.md, "pictures/NAME.png").
#pragma once

namespace NS_ManualPictures {

enum class EShows {
  Page,  // the editor page in the host's window with its menus and default windows
  Window,  // an editor window, by the server's opener
  AddOnWindow,  // the editor of the add-on effect type `type` in the first effect unit (unit 0)
  Dialog,  // a modal dialog, by the server's command
};

// The openers the tool knows (ManualPictures.cpp maps them to the server's calls).
enum class EOpener {
  None,
  EffectEditor,
  Library,
  GraphicEQ,
  Mixer,
  Stereo,
  Surround,
  SelectedChannel,
  TimeCode,
  MeterWindow,
  SystemSetup,
  DeviceSetup,
  Synchronization,
  Pairing,
  About,
};

struct TPicture {
  const char* file;
  EShows shows;
  EOpener opener;
  int type;  // the add-on effect type (AddOnWindow), else 0
  int editor;  // the editor identifier of the add-on's window (AddOnWindow), else 0
};

inline constexpr TPicture kPictures[] = {
    {"page", EShows::Page, EOpener::None, 0, 0},
    {"effect-editor", EShows::Window, EOpener::EffectEditor, 0, 0},
    {"library", EShows::Window, EOpener::Library, 0, 0},
    {"hall", EShows::AddOnWindow, EOpener::None, 52, 18},
    {"room", EShows::AddOnWindow, EOpener::None, 53, 19},
    {"plate", EShows::AddOnWindow, EOpener::None, 54, 20},
    {"veq", EShows::AddOnWindow, EOpener::None, 84, 13},
    {"sscomp", EShows::AddOnWindow, EOpener::None, 80, 16},
    {"sscomp-single", EShows::AddOnWindow, EOpener::None, 81, 17},
    {"tolk60", EShows::AddOnWindow, EOpener::None, 82, 14},
    {"tolk60s", EShows::AddOnWindow, EOpener::None, 83, 15},
    {"reelvane", EShows::AddOnWindow, EOpener::None, 85, 12},
    {"geq", EShows::Window, EOpener::GraphicEQ, 0, 0},
    {"mixer", EShows::Window, EOpener::Mixer, 0, 0},
    {"stereo", EShows::Window, EOpener::Stereo, 0, 0},
    {"surround", EShows::Window, EOpener::Surround, 0, 0},
    {"selected-channel", EShows::Window, EOpener::SelectedChannel, 0, 0},
    {"timecode", EShows::Window, EOpener::TimeCode, 0, 0},
    {"meters", EShows::Window, EOpener::MeterWindow, 0, 0},
    {"system-setup", EShows::Dialog, EOpener::SystemSetup, 0, 0},
    {"device-setup", EShows::Dialog, EOpener::DeviceSetup, 0, 0},
    {"synchronization", EShows::Dialog, EOpener::Synchronization, 0, 0},
    {"pairing", EShows::Dialog, EOpener::Pairing, 0, 0},
    {"about", EShows::Dialog, EOpener::About, 0, 0},
};

}  // namespace NS_ManualPictures
