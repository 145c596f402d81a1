/*
 * Starts Lumo: RunTool runs a CLumoDoc over the program's arguments.
 */
#include "frame/tool_shell.h"
#include "lumo/lumo_doc.h"

int main(int argc, char** argv) { return RunTool<CLumoDoc>("Lumo", argc, argv); }
