// The graphics driver keeps a few blocks in its globals for the life of the process. Once its modules are
// unloaded, LeakSanitizer can no longer see those globals and takes the blocks for leaks. Leaving the
// modules loaded settles that without suppressing anything, so every real leak is still reported.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
