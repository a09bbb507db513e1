// The entry of the program `orvane [PROGRAM]`.
#include "wiring/inicio.h"

int main(int argc, char** argv) { return iniciarOrvane(argc, argv); }
