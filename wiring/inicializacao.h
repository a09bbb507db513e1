// Start-up of the system's tables and state, in the order the system starts:
// the first half (system INI file and general messages) and the second half
// (`inicializarSistema`: keyword and command tables, defaults, first reset,
// untitled program name).
#pragma once
#include <string>

// Reads the system INI file and loads the general messages of its language,
// which the platform's own texts are then taken from.
// Every failure of the INI file ends the program with a critical box.
void iniciarArquivoSistema();

// The second half of start-up, as far as the system is built so far: the
// part without windows, then the windows' connections on top of it.
void inicializarSistema();

// The second half of start-up for a program without windows (the test
// driver): the keyword and statement tables, every hook whose answer lies
// below the windows, the settings, the first new-session reset and the
// untitled program's name. The windows' hooks stay unconnected, so each does
// what its own comment says for a program without windows (no dialog, no
// pick, no editor, no sketch to draw on or fit); the post-processor's wait is
// the platform's plain wait.
void inicializarSistemaSemJanelas();

// The session's file names as a program without windows keeps them (the
// desktop's file dialog keeps its own): the program file run, the drawing the
// last import read, and the name the NC output writes as the file dialog's
// last answer (the untitled program's, as on the desktop until a dialog
// answers).
struct NomesSessaoSemJanelas {
    std::string programa;
    std::string desenho;
    std::string respostaDialogo;
};
extern NomesSessaoSemJanelas nomesSessaoSemJanelas;

// The two parts of start-up that a program with windows and one without
// share: first the keyword and statement tables and the hooks whose answers
// lie below the windows (language, geometry, stores, technology, the machine
// file) with the cutting messages; then, once the hooks of either kind are
// connected, the default settings, the first new-session reset and the
// settings file.
void montarTabelasELigacoes();
void iniciarPrimeiraSessao();

// The document tree's connections, the same with or without windows: the
// layer nodes, the visibility rules the export and the cut of ALL follow, and
// the tree as the first observer of the change journal.
void ligarArvoreDocumento();

// Builds the command tables and sets the defaults of the system settings
// (restaurarAjustesPadrao).
void definirCoresEFontes();
