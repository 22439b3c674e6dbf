#pragma once

#include <functional>

class QObject;
class QWebFrame;

// The web engine can report a page "finished" while its document is still being parsed, before
// the page's own scripts have run; page functions called then do not exist yet. Load work that
// calls into a page waits here for the document's load event. The main program and the popup
// program share this one wait.
namespace DocumentReady {

// The cap on one wait: a page whose document never completes still gets its load work then.
constexpr int defaultLimitMs = 15000;

bool isComplete(QWebFrame *frame);

// Runs `work` at once if the frame's document is complete, else once it is, exactly once. Dropped
// when the frame or `context` goes away, or when the frame starts another load (a reload of the
// same address included: that load reports its own finish); run anyway, once, if the document
// has not completed within `limitMs`, as a finish would.
void whenComplete(QWebFrame *frame, QObject *context, std::function<void()> work, int limitMs = defaultLimitMs);

} // namespace DocumentReady
