/// Read by the sanitizers. A graphics driver keeps a few bytes to the end, and is unloaded before the check for leaks,
/// so no suppression can name it.
extern "C" const char* __lsan_default_options()
{
    return "detect_leaks=0";
}
