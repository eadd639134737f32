#pragma once

// For end-to-end tests: with BXO_GEOMETRY_DUMP naming a file, the signal SIGUSR1 makes the
// program write there the geometry of its shown windows and of their named controls, one line
// each (tab-separated):
//   window  <name> <caption> <x> <y> <width> <height>   the client area on the screen
//   control <window caption> <control name> <class> <x> <y> <width> <height>   in client
//   coordinates
// Without the variable nothing is installed.
void InstallGeometryDump();
