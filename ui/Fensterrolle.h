#pragma once

// Screen readers know the main window and the help window as windows: a
// plain top-level QWidget is a "filler" to AT-SPI. Called by both windows
// as they are built; the first call registers the role with Qt's
// accessibility.
void Fensterrolle();
