// The system's font configuration library keeps a few blocks until the process ends; they are
// not ours to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}
