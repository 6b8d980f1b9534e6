// Velmora: opens the clock's window and runs until it is closed.
#include "shell/shell.h"

int main() { return velmora::host::runShell(); }
