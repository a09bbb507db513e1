// The windows' answers to the hooks of the floors below: dialogs, picks, the
// calculator, the variables window, the recent files and the ISO listing.
#pragma once

void ligarListagemISO();
void ligarJanelaVariaveis();
void ligarDialogoConfiguracao();
void ligarCalculadora();
void ligarSelecao();
void ligarDialogoParametros();
void ligarDialogosValores();
void ligarJanelaPrincipal();
// Puts the windows' interaction (message boxes, pointer, progress strip, key
// state, event pump) in force for the floors below the windows: first thing
// after the application object exists, before anything can show a message.
void ligarInteracaoJanelas();
