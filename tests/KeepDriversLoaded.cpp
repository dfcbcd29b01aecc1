// The graphics driver keeps a few blocks in its globals for the life of the process. Once its modules are
// unloaded, LeakSanitizer can no longer see those globals and takes the blocks for leaks. Leaving the
// modules loaded settles that without suppressing anything, so every real leak is still reported.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

// The sanitizer guesses the extent of the driver's thread-local blocks, now and then wrongly, and then
// crashes in the leak check. Without the guess it still scans them, as memory that the dynamic linker
// allocated.
extern "C" const char* __asan_default_options() { // NOLINT(bugprone-reserved-identifier)
    return "intercept_tls_get_addr=0";
}
