// Where plug-in code is running, so a plug-in that misbehaves is named.
//
// The host marks every call it makes into module code (the dynamic loader
// running a module's constructors, the entry point and hooks, the life-cycle
// routines, element and mouse callbacks) with a PluginCall on the stack.
// watchPluginCalls(), which the panelhost commands that run panels call once,
// then turns what would end the process silently into one message on
// standard error and a failing exit status (kPluginFailedStatus):
//
// - a crash or abort inside module code (SIGSEGV, SIGBUS, SIGILL, SIGFPE,
//   SIGABRT): "panelhost: plug-in NAME.gauge crashed (Segmentation fault) in
//   the update routine of gauge "G" (panels/x.cfg:12)";
// - module code that has not returned after the watchdog's limit;
// - a module that calls exit() while its code runs.
//
// A crash outside module code is the host's own and goes to the handler that
// was there before (the default, or a sanitizer's). Without
// watchPluginCalls() the marks cost two stores a call and change nothing.
#pragma once

namespace host {

inline constexpr int kPluginFailedStatus = 3;
// The watchdog's limit unless a command is told otherwise.
inline constexpr double kDefaultWatchdogSeconds = 10;

struct PluginCallSite;

class PluginCall {
public:
    // `module` (the file name), `gauge` and `origin` (where the gauge was
    // asked for, such as a panel file and line; may be empty) must outlive
    // the call; `what` is a literal such as "the update routine".
    PluginCall(const char* module, const char* gauge, const char* origin, const char* what);
    ~PluginCall();
    PluginCall(const PluginCall&) = delete;
    PluginCall& operator=(const PluginCall&) = delete;

    // The element whose callback runs now (tree index), or -1.
    void element(int index);

private:
    const char* module_;
    const char* gauge_;
    const char* origin_;
    const char* what_;
    int element_ = -1;
    const PluginCall* outer_;
    friend struct PluginCallSite;
};

// Installs the crash handlers, the exit check and a watchdog thread that
// ends the run when module code has run for `limitSeconds` without
// returning to the host (0: no watchdog). Once per process; a second call
// only changes the limit.
void watchPluginCalls(double limitSeconds);

}  // namespace host
