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
