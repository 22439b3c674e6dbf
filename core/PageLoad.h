#pragma once

// When a window loads the pages and lists it holds: as it is made, or only once asked (the main
// window holds its other windows' loads back until its live page has loaded, so that they do not
// share the GUI thread with it at start).
enum class PageLoad { AtOnce, WhenAsked };
