// Settings that the sanitizers ask a program for by these names, so that every way of starting one gets them.
// Only other people's libraries are excused: the graphics driver, the Java VM and SDL.

// NOLINTBEGIN(bugprone-reserved-identifier): the names are the sanitizers' choice
extern "C" {

/// The VM handles segmentation faults of its own making, and the leak check crashes when it guesses at the
/// thread-local storage of a VM that was loaded at run time.
const char* __asan_default_options()
{
    return "handle_segv=0:intercept_tls_get_addr=0:print_suppressions=0";
}

/// The VM never frees what it unpacks its jar with, and SDL never frees the error message that it keeps for a
/// thread that it did not start, such as one that decodes a damaged picture in the background.
const char* __lsan_default_suppressions()
{
    return "leak:_dri.so\nleak:libEGL\nleak:libjvm.so\nleak:libzip.so\nleak:libz.so\nleak:libSDL2-2.0.so\n";
}

const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

/// A large picture is decoded by a thread of its own, which is joined when the picture is first drawn or let go.
/// One that the cache still holds at exit was never waited for, and that is no fault.
const char* __tsan_default_options()
{
    return "report_thread_leaks=0";
}

/// SDL guards the pixel formats that its surfaces share with spin locks, which the sanitizer cannot see.
const char* __tsan_default_suppressions()
{
    return "race:_dri.so\nmutex:_dri.so\nrace:libjvm.so\nrace:libSDL2-2.0.so\n";
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
/// Keeps the drivers loaded until exit: a library that has been unloaded has no name to be excused by.
int dlclose(void* /*library*/)
{
    return 0;
}
#endif

} // extern "C"
// NOLINTEND(bugprone-reserved-identifier)
