// Leaks LeakSanitizer reports in libraries of the system, not in ours: linked
// into every test program of the sanitized build.

extern "C" const char* __lsan_default_suppressions();

extern "C" const char* __lsan_default_suppressions() {
    // fontconfig keeps part of its configuration past the last font lookup of
    // a program that made a QGuiApplication of its own (orvane's PDF export).
    return "leak:libfontconfig.so\n";
}
