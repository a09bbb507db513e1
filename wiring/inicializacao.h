// Start-up of the system's tables and state, in the order the system starts:
// the first half (system INI file and general messages) and the second half
// (`inicializarSistema`: keyword and command tables, defaults, first reset,
// untitled program name).
#pragma once

// Reads the system INI file and loads the general messages of its language.
// Every failure of the INI file ends the program with a critical box.
void iniciarArquivoSistema();

// The second half of start-up, as far as the system is built so far.
void inicializarSistema();

// Builds the command tables and sets the defaults of the system settings
// (restaurarAjustesPadrao).
void definirCoresEFontes();
