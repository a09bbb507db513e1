// The technology's connections: the profile and set stores write their cutting
// records through it.
#pragma once

void ligarTecnologia();
