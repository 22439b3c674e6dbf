#pragma once

#include <functional>

class QObject;
class QWebFrame;

// The web engine can report a page "finished" while its document is still being parsed, before
// the page's own scripts have run; page functions called then do not exist yet. Load work that
// calls into a page waits here for the document's load event.
namespace DocumentReady {

bool isComplete(QWebFrame *frame);

// Runs `work` at once if the frame's document is complete, else once it is. Dropped when the
// frame or `context` goes away or the frame moves to another page (that page reports its own
// finish); run anyway if the document never completes within `limitMs`, as a finish would.
void whenComplete(QWebFrame *frame, QObject *context, std::function<void()> work, int limitMs = 15000);

} // namespace DocumentReady
