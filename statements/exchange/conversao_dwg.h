// DWG drawings read through an external converter program that the user
// installs (named in the system INI file): it writes a DXF file beside the
// DWG file, which the DXF import then reads.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

// How long a conversion may take before the converter is stopped.
inline constexpr int32_t limiteConversaoDWGms = 300000;

// `arquivo`: the DWG path, in double quotes or not. Starts the converter with
// the arguments (the DWG path, "DXF") and waits, with the busy pointer, until
// it ends, the time limit passes or the user presses Esc; `avisarEspera` (may
// be empty) is told true when the wait begins and false when it ends, for the
// window to say that Esc ends it. True when the converter ended and left the
// DXF file (the DWG path up to its last "." and ".DXF") with some content,
// newer than any file of that name before the start; `arquivo` is then that
// path in double quotes. Otherwise false, after a message: no converter set
// (150.1), converter missing (150 with its path), ended without the file
// (150.2), stopped at the time limit (150.3); and without one when the user
// pressed Esc (the converter is stopped). `arquivo` is then the DWG path
// without quotes.
bool converterDWG(std::string& arquivo, int32_t limiteMs = limiteConversaoDWGms,
                  const std::function<void(bool esperando)>& avisarEspera = {});
