// The platform floor's texts taken from the general message table: the
// messages that stand for them and the connection of the platform's hook.
#pragma once
#include "platform/textos_plataforma.h"
#include "texts/codigo_mensagem.h"

// The general message that gives the platform's text `qual`.
CodigoMensagem mensagemDoTextoPlataforma(plataforma::TextoPlataforma qual);

// Connects `plataforma::servicosTextos::textoNoIdioma` to the general message
// table, read at each call so that the texts follow a change of language.
void ligarTextosPlataforma();
