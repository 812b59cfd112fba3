// Preloaded into the processes of the sanitizer build's test run: a
// library is never unloaded, as at the end of a process anyway. A library
// unloaded before the leak check (Mesa's driver, which EGL loads where the
// Wayland platform starts and unloads at the end) takes its globals with
// it, and what they held shows as leaked, from an unknown module that no
// suppression can name.
extern "C" int dlclose(void*) noexcept { return 0; }
