// The per-element value grid's rules: its rows from the profile's elements,
// the calculator on a click, the row under the pointer made current, and
// the result text.
#include "windows/app/dialogs/valores_elementos.h"

#include <algorithm>

#include "windows/app/calculator/calculadora.h"
#include "windows/app/dialogs/dialogos_valores.h"
#include "windows/app/main/janela_principal.h"
#include "kernel/geometry/formatacao.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "model/documento.h"
#include "kernel/profiles/perfis.h"
#include "texts/erros.h"
#include "texts/listas.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

namespace {

constexpr CodigoMensagem mensagemPerfilInexistente{61};  // "Profile not existent."

std::string tagOk;  // "ok" after OK

JanelaGrade& g() { return janelaValoresElementos(); }

// A click on row r: the calculator under the element's name with the row's
// value (without its letter); what the user leaves in the line becomes the
// value, also after a cancel, and an empty line empties the value.
void clicar() {
    const int r = g().linhaAtual();
    if (r < 1 || r >= g().linhas()) return;
    const std::string valor = g().texto(r, 1);
    std::string texto = valor.empty() ? std::string() : valor.substr(1);
    definirLegendaCalculadora(g().texto(r, 0));
    showCalculadora(texto);
    g().definirTexto(r, 1, texto.empty() ? std::string() : "a" + texto);
}

// The main window's browser shows element r - 1 of the profile of row r; a
// row beyond the browser's range is passed over.
void navegarParaLinha(int linha) {
    if (!janelaPrincipalExiste() || linha < 1) return;
    janelaPrincipal().janela.barraRolagem().definirValor(linha - 1);
}

void ligar(JanelaGrade& j) {
    j.definirLegendaJanela(obterMensagemGeral(0));
    j.definirPonteiroNoEsc(35, 10);
    j.aoClicar = clicar;
    // The row under the pointer becomes the current row; the header never.
    j.aoMoverSobre = [](int linha) {
        if (linha > 0 && linha < g().linhas()) g().definirCelulaAtual(linha, std::max(0, g().colunaAtual()));
    };
    j.aoEntrarCelula = [](int linha, int) { navegarParaLinha(linha); };
    j.aoOk = [] {
        tagOk = "ok";
        g().fechar();
    };
    j.aoEsc = [] { g().fechar(); };
}

}  // namespace

JanelaGrade& janelaValoresElementos() {
    static JanelaGrade* janela = [] {
        auto* nova = new JanelaGrade;
        ligar(*nova);
        return nova;
    }();
    return *janela;
}

std::string textoValoresElementos() {
    JanelaGrade& j = g();
    std::string t = "e1," + (j.linhas() > 1 ? j.texto(1, 1) : std::string());
    for (int i = 2; i < j.linhas(); ++i) {
        const std::string v = j.texto(i, 1);
        if (!v.empty()) t += ",e" + std::to_string(i) + "," + v;
    }
    return t;
}

std::string editarValoresElementos(const std::string& perfil) {
    const std::string& palavra = palavraChave(kw::ELEM_PF);
    const std::string ref = maiusculas(aparar(perfil));
    const std::string resto = ref.size() > palavra.size() && ref.compare(0, palavra.size(), palavra) == 0
                                  ? ref.substr(palavra.size())
                                  : std::string();
    const long n = verificarNumero(resto) ? arredondarParaPar(lerValorDecimal(resto)) : 0;
    if (n < 1 || !existePerfil(static_cast<int32_t>(n)) ||
        documentoAtual.tabelaPerfis[static_cast<size_t>(n)].elementosAtivos < 1) {
        reportarErro(mensagemPerfilInexistente, perfil, "", "", true);
        return std::string();
    }
    Perfil& p = documentoAtual.tabelaPerfis[static_cast<size_t>(n)];
    JanelaGrade& j = g();
    // Every row is rebuilt, so no value of an earlier profile shows again.
    j.definirTamanho(p.elementosAtivos + 1, 2);
    j.limpar();
    j.definirTexto(0, 0, "E");
    j.definirTexto(0, 1, "EXTW");
    // A profile that is not a standard shape loses its elements' construction
    // codes: their values are given here instead.
    if (aparar(p.nome).rfind(palavraChave(kw::TPF), 0) != 0)
        for (int32_t i = 0; i < p.elementosAtivos; ++i) p.elementos[static_cast<size_t>(i)].definicao.clear();
    for (int32_t i = 0; i < p.elementosAtivos; ++i) j.definirTexto(i + 1, 0, p.elementos[static_cast<size_t>(i)].nome);
    j.definirTexto(1, 1, "a0");
    // The main window's browser steps through this profile while the grid
    // shows, so that each row's element is marked on the sketch.
    if (janelaPrincipalExiste())
        janelaPrincipal().mostrarNoNavegador(palavra + std::to_string(n), p.elementosAtivos - 1);
    j.definirCelulaAtual(1, 1);
    navegarParaLinha(1);  // also when row 1 was already current
    tagOk.clear();
    j.posicionar(posicaoAreaTrabalho());
    j.mostrarModal();
    return tagOk == "ok" ? textoValoresElementos() : std::string();
}
