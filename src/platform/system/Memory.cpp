/*
 * Asks glibc to release free heap memory; elsewhere the call does nothing.
 */
#include "platform/system/Memory.h"

#include <malloc.h>

namespace quendrow {

void returnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace quendrow
