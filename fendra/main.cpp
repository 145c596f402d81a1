/*
 * Starts the Fendra tool by handing CFendraDoc, its name and the arguments to RunTool, whose
 * result becomes the exit status.
 */
#include "fendra/fendra_doc.h"
#include "frame/tool_shell.h"

int main(int argc, char** argv) { return RunTool<CFendraDoc>("Fendra", argc, argv); }
