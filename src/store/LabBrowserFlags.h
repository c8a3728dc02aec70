// The lab browser's and the lab list editor's flags: by which way the
// browser was opened, and its hand-over to the editor. They outlive each
// window (the browser reopens after the editor), so the session holds them
// for the windows that set and read them. Whether the console opened the
// browser is the console's own state (Session::LabsFromConsole).
#pragma once

namespace store {

struct LabBrowserFlags {
  bool FromMainMenu = false;      // the main window's lab menu opened the browser
  bool FromAdmin = false;         // the administrator's window opened it
  bool ToEditor = false;          // the browser handed over to the lab list editor
  bool EditorInEditMode = false;  // the editor was opened to edit entries
};

}  // namespace store
