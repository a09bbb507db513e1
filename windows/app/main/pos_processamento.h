// The post-processing commands of the main window: the tool-path plot, the
// ISO listing, closing the CL output, the job lists and the post-processor.
#pragma once
#include <string>

// Runs the command of key "r1" to "r20" of the post-processing bar or of the
// technology, simulation and post-processor menus, with the view bar's
// "Paint" button released meanwhile, then redraws the sketch. "r1" and "r2"
// rebuild the program in memory and run the cutting simulation in its
// window until it is closed (kind 0 or 1); without a move to show, a box
// says there is no tool path.
void executarBotaoPosProcessamento(const std::string& chave);
