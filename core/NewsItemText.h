#pragma once

#include <QString>

// Removes every CR LF pair in one pass; a CR or LF on its own stays. The listener, the main
// program and the popup all clean pushed item text this way.
QString removeCrLfPairs(QString text);
