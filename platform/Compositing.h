#pragma once

// True when the desktop draws windows through a compositing manager, so that a window's opacity
// takes effect. Without one, a window at opacity 0 is still drawn.
bool desktopComposites();
