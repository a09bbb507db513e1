// Starts the system headless for a test, in the start-up order as far as it
// is built: the system INI of a test installation, the general messages, the
// main keyword table, the language's answers to the geometry, the cutting
// keyword groups and messages, the command tables, the first new-session
// reset and the name of the untitled program. One object per test; the
// installation goes with it.
#pragma once
#include <string>

#include "windows/editor/arquivos_sistema.h"
#include "windows/editor/editor_programa.h"
#include "language/servicos_janelas.h"
#include "platform/arquivos.h"
#include "platform/roteiro.h"
#include "support/ambiente_teste.h"
#include "texts/erros.h"
#include "wiring/inicializacao.h"
#include "vocabulary/palavras_chave.h"
#include "texts/ini_sistema.h"
#include "texts/listas.h"
#include "texts/mensagens_editor.h"
#include "wiring/nova_sessao.h"
#include "texts/texto.h"

class SistemaTeste {
public:
    // `lingua`: 0 Portuguese, 1 Italian, 2 English, 3 Spanish.
    explicit SistemaTeste(int lingua = 2) : instalacao_(lingua) {
        plataforma::roteiro::limpar();
        // What a fresh process starts with and the start-up does not set:
        // no editor messages yet (the start-up loads those of the language),
        // the last layer written, the imported drawing's name, and (below,
        // once the editor exists in the language of the INI) the editor's
        // read-only state. The message lists are loaded by the start-up and
        // looked up first entry first, so an earlier test's language would
        // stay in front.
        mensagensEditor.clear();
        numerosMensagensGerais.clear();
        textosMensagensGerais.clear();
        numerosMensagensCorte.clear();
        textosMensagensCorte.clear();
        layerDaUltimaLinha = 0;
        arquivosSessao().nomeDXF.clear();
        iniciarArquivoSistema();
        inicializarSistema();
        editorPrograma().somenteLeitura = false;
        limparErro("");
    }

    const InstalacaoTeste& instalacao() const { return instalacao_; }
    // Native path of a file in a folder of the folder table (3 is CLF).
    std::string arquivoNaPasta(int pasta, const std::string& nome) const {
        return plataforma::caminhoNativo(diretoriosSistema[static_cast<size_t>(pasta)]) + "/" + nome;
    }

private:
    InstalacaoTeste instalacao_;
};
