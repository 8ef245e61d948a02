// The system's graphics drivers keep some memory for good. These let the leak checker tell that from ours.

#ifdef __SANITIZE_ADDRESS__

/// Keeps the drivers loaded to the end, so that their allocations can still be named.
extern "C" int dlclose(void* /*library*/) { return 0; }

extern "C" const char* __lsan_default_suppressions() { return "leak:_dri.so\nleak:libEGL\nleak:libglapi\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

#endif
