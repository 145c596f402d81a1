/*
 * Passes the arguments to RunTool for CMadrelDoc, named "Madrel", returning its status.
 */
#include "frame/tool_shell.h"
#include "madrel/madrel_doc.h"

int main(int argc, char** argv) { return RunTool<CMadrelDoc>("Madrel", argc, argv); }
