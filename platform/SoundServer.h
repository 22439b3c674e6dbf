#pragma once

// True when a sound server answers a client connection within timeoutMs (none is started for
// the question). Sounds played without one are never heard, and the sound player would keep
// trying to reach it.
bool soundServerAnswers(int timeoutMs = 500);
