/// The leak checker asks for this. The GL driver leaks at exit, and has been unloaded by the time it is blamed; all of
/// our code is in the program itself.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:<unknown module>\nleak:_dri.so\nleak:libEGL_mesa\n";
}
