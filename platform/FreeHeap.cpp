#include "FreeHeap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void returnFreeHeapToSystem()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
