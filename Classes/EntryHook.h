#pragma once

/// The library's entry hook, called once by the shell before it launches the runtime: creates the application.
/// `environment` is the shell's native environment handle, if it has one.
extern "C" void mealcraftMain(void* environment);
