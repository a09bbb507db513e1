// The bank-file chooser's rules and modal showing.
#include "windows/editor/arquivo_banco.h"

#include "windows/editor/regras_arquivos.h"
#include "platform/arquivos.h"
#include "platform/widgets/caixas.h"
#include "platform/widgets/dialogo_arquivos.h"
#include "platform/roteiro.h"
#include "texts/erros.h"
#include "texts/ini_sistema.h"
#include "texts/listas.h"
#include "texts/texto.h"

// Each pattern must be a single "*" followed by the extension, because completarNomeBanco drops
// just the first character to get the extension.
std::string padraoDoBanco(int32_t tipoDeBanco) {
    switch (tipoDeBanco) {
        case -1: return "*.nst";
        case 0: return "*.kgf";
        case 4: return "*.dsp";
        case 5: return "*.blk";
        default: return "";
    }
}

// Cuts at the first dot, so with "*.blk" both "chapa.t" and "chapa.x.y" become "chapa.blk". A text
// without a dot comes back unchanged, with no extension added.
std::string completarNomeBanco(const std::string& texto, const std::string& padrao) {
    const size_t ponto = texto.find('.');
    if (ponto == std::string::npos) return texto;
    if (ponto == 0) return "";
    return texto.substr(0, ponto) + (padrao.empty() ? std::string(".") : padrao.substr(1));
}

// Opening needs both the file on disk and a list entry equal to the name, ignoring case; a listed
// file deleted meanwhile therefore gives `nada`. Saving ignores the selection.
DecisaoBanco decidirOkBanco(bool salvando, const std::string& nome, const std::string& pastaBanco,
                            const std::string& selecionado) {
    if (nome.empty()) return DecisaoBanco::nada;
    const bool existe = plataforma::existeArquivo(pastaBanco + "/" + nome);
    if (!salvando)
        return existe && maiusculas(selecionado) == maiusculas(nome) ? DecisaoBanco::aceitar : DecisaoBanco::nada;
    // Any existing file is asked about, listed or not: the caller writes the
    // file named by FileName, so a silent overwrite would lose a bank.
    return existe ? DecisaoBanco::perguntarSobrescrever : DecisaoBanco::aceitar;
}

// The same object serves every request, so Text, FileName and pattern carry over from one showing
// to the next.
EscolhaArquivoBanco& escolhaArquivoBanco() {
    static EscolhaArquivoBanco janela;
    return janela;
}

bool EscolhaArquivoBanco::ShowOpen(int32_t tipoDeBanco) { return mostrar(tipoDeBanco, false); }
bool EscolhaArquivoBanco::showSave(int32_t tipoDeBanco) { return mostrar(tipoDeBanco, true); }

bool EscolhaArquivoBanco::mostrar(int32_t tipoDeBanco, bool salvando) {
    Path = diretoriosSistema[5];
    if (const std::string padrao = padraoDoBanco(tipoDeBanco); !padrao.empty()) pattern = padrao;
    salvando_ = salvando;
    Caption = obterMensagemGeral(salvando ? 743 : 742);
    File = listarArquivosDaPasta(Path, pattern);
    // An index left from the previous list could lie past the end of the new one, and okClick uses
    // it on File without an upper check.
    ListIndex = -1;
    Visible = true;
    if (plataforma::roteiro::ativo())
        plataforma::roteiro::consumir("banco", {"banco", Caption, Path, 0, 0});
    else
        mostrarJanela();
    // okClick on acceptance and escClick both hide the chooser and set `aceito`. If it is still
    // visible here, neither ended it, and the cancel clears an `aceito` left from an earlier
    // showing.
    if (Visible) escClick();
    return aceito;
}

void EscolhaArquivoBanco::mostrarJanela() {
    plataforma::DialogoArquivos janela;
    // Returns the list already read whatever folder or pattern is asked for, so ListIndex and the
    // window's rows refer to the same entries.
    janela.listar = [this](const std::string&, const std::string&) { return File; };
    janela.indiceDigitado = [&](const std::vector<std::string>&, const std::string& texto, const std::string&) {
        digitar(texto);
        if (Text != texto) janela.definirNome(Text);
        return ListIndex;
    };
    // okClick and escClick only change Visible; this carries the change to the real window. After
    // an OK that decided nothing, Visible is still true and the window stays open.
    auto fecharSeEscondida = [&] {
        if (!Visible) janela.fechar();
    };
    janela.aoOk = [&] {
        // A click on a list entry selects it without passing through the
        // name box's change.
        const std::string selecionado = janela.selecionado();
        digitar(janela.nome());
        // The selection counts only while the completed name still matches it; otherwise the index
        // digitar found stands.
        if (!selecionado.empty() && maiusculas(selecionado) == maiusculas(Text))
            for (size_t i = 0; i < File.size(); ++i)
                if (File[i] == selecionado) ListIndex = static_cast<int32_t>(i);
        okClick();
        fecharSeEscondida();
    };
    janela.aoEsc = [&] {
        escClick();
        fecharSeEscondida();
    };
    janela.definir({Caption, Path, {pattern}, Text, 0, static_cast<int32_t>(Text.size()), false, {}, false});
    janela.mostrarModal();
}

void EscolhaArquivoBanco::digitar(const std::string& texto) {
    Text = completarNomeBanco(texto, pattern);
    ListIndex = indiceDigitacao(File, Text, "", "");
}

void EscolhaArquivoBanco::clicarItem(int32_t indice) {
    if (indice < 0 || indice >= static_cast<int32_t>(File.size())) return;
    digitar(File[static_cast<size_t>(indice)]);
    // Set after digitar, which recomputes ListIndex from the text and would overwrite it.
    ListIndex = indice;
}

void EscolhaArquivoBanco::duploClique(int32_t indice) {
    clicarItem(indice);
    okClick();
}

void EscolhaArquivoBanco::okClick() {
    // With no entry selected this is empty, so an open request cannot be accepted.
    const std::string selecionado = ListIndex >= 0 ? File[static_cast<size_t>(ListIndex)] : std::string();
    const DecisaoBanco decisao = decidirOkBanco(salvando_, Text, Path, selecionado);
    if (decisao == DecisaoBanco::nada) return;
    if (decisao == DecisaoBanco::perguntarSobrescrever) {
        const int resposta = plataforma::mostrarCaixa(
            obterMensagemGeral(704) + "\n\"" + Text + "\",\n" + obterMensagemGeral(705),
            plataforma::Botoes::simNaoCancelar, plataforma::Icone::pergunta, tituloSistema);
        // No keeps the chooser open for another name, while any answer other than Yes or No
        // cancels the whole request.
        if (resposta == plataforma::respostaNao) return;
        if (resposta != plataforma::respostaSim) {
            escClick();
            return;
        }
    }
    FileName = Text;
    aceito = true;
    Visible = false;
}

// FileName keeps the name accepted earlier, so callers must test the result before reading it.
void EscolhaArquivoBanco::escClick() {
    aceito = false;
    Visible = false;
}
