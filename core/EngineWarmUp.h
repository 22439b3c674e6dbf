#pragma once

#include <thread>

// Loads, on a thread of its own while the windows are being built, what the web engine would
// otherwise load on the window's thread while the first page waits: the MIME database, the TLS
// library and the media framework's plugin registry (the engine asks for that one as soon as a
// page's scripts get their context). Their owners make each of them safe to load from any
// thread; the engine finds them ready, or waits for the rest of a load already under way.
//
// Start it only once the program has set its environment: the thread reads it.
class EngineWarmUp
{
public:
    EngineWarmUp();
    // Waits for the thread: none of it may still run while the program ends.
    ~EngineWarmUp();

    EngineWarmUp(const EngineWarmUp &) = delete;
    EngineWarmUp &operator=(const EngineWarmUp &) = delete;

private:
    std::thread thread;
};
