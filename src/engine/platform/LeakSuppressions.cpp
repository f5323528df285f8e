/// The leak checker asks for these. The GL driver leaks at exit, and has been unloaded by the time it is blamed; all of
/// our code is in the program itself. The list of suppressions used is not printed, since only faults reach the
/// terminal.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:<unknown module>\nleak:_dri.so\nleak:libEGL_mesa\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
