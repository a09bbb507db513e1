// The editor and file-dialog message tables: their lines are kept whole and
// split only when a text is looked up, so leading and trailing blanks survive.
#include "texts/mensagens_editor.h"

#include "texts/ini_sistema.h"
#include "texts/texto.h"

std::vector<std::string> mensagensEditor;
std::vector<std::string> mensagensArquivos;

namespace {
const char* const mensagensEditorPt[] = {
#include "texts/dados/mensagens_editor_pt.inc"
};
const char* const mensagensEditorIt[] = {
#include "texts/dados/mensagens_editor_it.inc"
};
const char* const mensagensEditorEn[] = {
#include "texts/dados/mensagens_editor_en.inc"
};
const char* const mensagensEditorEs[] = {
#include "texts/dados/mensagens_editor_es.inc"
};

const char* const mensagensArquivosPt[] = {
    "001 Abrir",
    "002 Salvar",
    "003 Drive inacessível",
    "004 Nome reservado",
    "005 Erro no acesso ou abertura do arquivo",
};
const char* const mensagensArquivosEn[] = {
    "001 Open",
    "002 Save",
    "003 Drive not ready",
    "004 Reserved name",
    "005 Path/file access error",
};

// The number is read from the field before the first blank only, so a text
// that happens to begin with digits cannot change the line's number.
std::string procurar(const std::vector<std::string>& linhas, CodigoMensagem numero) {
    for (const std::string& linha : linhas) {
        const size_t p = linha.find(' ');
        const std::string campo = p == std::string::npos ? linha : linha.substr(0, p);
        if (CodigoMensagem::deTexto(campo) != numero) continue;
        return p == std::string::npos ? std::string() : linha.substr(p + 1);
    }
    return {};
}

template <size_t N>
void acrescentar(const char* const (&tabela)[N]) {
    for (const char* linha : tabela) acrescentarMensagemEditor(linha);
}
}  // namespace

void acrescentarMensagemEditor(const std::string& linha) { mensagensEditor.push_back(linha); }

void iniciarMensagensEditor(int32_t lingua) {
    switch (lingua) {
        case 0: acrescentar(mensagensEditorPt); break;
        case 1: acrescentar(mensagensEditorIt); break;
        case 3: acrescentar(mensagensEditorEs); break;
        default: acrescentar(mensagensEditorEn); break;
    }
}

std::string obterMensagemEditor(CodigoMensagem numero) { return procurar(mensagensEditor, numero); }

void iniciarMensagensArquivos() {
    const auto& tabela = idioma == 0 ? mensagensArquivosPt : mensagensArquivosEn;
    mensagensArquivos.assign(6, std::string());
    for (size_t i = 0; i < 5; ++i) mensagensArquivos[i + 1] = tabela[i];
}

std::string obterMensagemArquivos(CodigoMensagem numero) { return procurar(mensagensArquivos, numero); }
