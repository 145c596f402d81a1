/*
 * Hands the command line to RunTool with CKessraDoc as the document type and returns its result as
 * the exit status.
 */
#include "frame/tool_shell.h"
#include "kessra/kessra_doc.h"

int main(int argc, char** argv) { return RunTool<CKessraDoc>("Kessra", argc, argv); }
