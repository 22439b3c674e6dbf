/*
 * Tries a PulseAudio connection on a main loop of its own, driven by hand until the context is
 * ready, fails or the time is up. It all happens on the calling thread, which waits meanwhile.
 */
#include "SoundServer.h"

#include <QElapsedTimer>

#include <pulse/context.h>
#include <pulse/mainloop.h>

bool soundServerAnswers(int timeoutMs)
{
    pa_mainloop *loop = pa_mainloop_new();
    if (!loop)
        return false;
    pa_context *context = pa_context_new(pa_mainloop_get_api(loop), "ULQ");
    bool ready = false;
    if (context && pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
        QElapsedTimer timer;
        timer.start();
        for (;;) {
            const pa_context_state_t state = pa_context_get_state(context);
            if (state == PA_CONTEXT_READY) {
                ready = true;
                break;
            }
            const qint64 left = timeoutMs - timer.elapsed();
            if (!PA_CONTEXT_IS_GOOD(state) || left <= 0)
                break;
            // The wait is in microseconds and shrinks each round: with timeoutMs 500 and 120 ms
            // gone, it is 380000.
            if (pa_mainloop_prepare(loop, int(left * 1000)) < 0 || pa_mainloop_poll(loop) < 0
                || pa_mainloop_dispatch(loop) < 0)
                break;
        }
        pa_context_disconnect(context);
    }
    // The context works through the loop's API, so its reference goes before the loop is freed.
    if (context)
        pa_context_unref(context);
    pa_mainloop_free(loop);
    return ready;
}
