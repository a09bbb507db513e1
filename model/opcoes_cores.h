// The group-colour options: plain state of the session that the settings
// dialog, the drawing import (its dialog and its statement) and the sketch
// share.
#pragma once

// Objects of inactive layers drawn in the inactive colour and kept out of a
// tool's picks; kind colours of the system instead of layer colours. Written
// by the settings dialog, by the import dialog's expanding import and by the
// DXF statement; read by the sketch's drawing and picks.
struct OpcoesCores {
    bool layersInativos = false;
    bool usarCoresSistema = true;
};
extern OpcoesCores opcoesCores;
