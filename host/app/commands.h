// The commands of panelhost. main() picks one by its name and hands it the
// rest of the command line: argv[0] is the command's own name ("render"),
// argv[1] to argv[argc - 1] its arguments. Each returns the process's exit
// status: 0 success, 1 a failure it reported, 2 a command line it could not use.
#pragma once

// panelhost render PANEL ...: runs a panel headless and writes PNG pictures (render_command.cpp).
int renderCommand(int argc, char** argv);

// panelhost check FILE.gauge...: the plug-in validator (check_command.cpp).
int checkCommand(int argc, char** argv);

// panelhost inspect FILE.gauge [--json]: what a plug-in holds (inspect_command.cpp).
int inspectCommand(int argc, char** argv);

// panelhost sweep FILE.gauge [GAUGE]: developer command; sweeps the altimeter's
// variables and prints the display list after each step (sweep_command.cpp).
int sweepCommand(int argc, char** argv);

// panelhost fly PANEL ...: the panel in a window, on the wall clock (fly_command.cpp).
int flyCommand(int argc, char** argv);

// panelhost tables [variables | keys]: the host's variable and key-event
// tables (tables_command.cpp).
int tablesCommand(int argc, char** argv);
