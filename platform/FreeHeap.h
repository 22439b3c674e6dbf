#pragma once

// Gives the heap's free pages back to the system, where the C library can: after a burst of
// work, freed blocks otherwise stay counted in the process's memory for its whole life.
void returnFreeHeapToSystem();
