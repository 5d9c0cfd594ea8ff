/// Fontconfig and the graphics driver keep allocations for the life of the process that the leak check cannot trace.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:_dri.so\n"; }
