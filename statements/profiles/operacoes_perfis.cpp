// The OFFSET form of the PF statement, the AJUSTAR statement, and the
// connections of the profile operations at start-up.
#include "statements/profiles/operacoes_perfis.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "kernel/nucleo/nucleo.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "vocabulary/celulas_palavras.h"
#include "language/consultas_geometricas.h"
#include "language/despacho.h"
#include "language/interrupcao.h"
#include "vocabulary/palavras_chave.h"
#include "language/parametros.h"
#include "kernel/profiles/ajuste_arcos.h"
#include "statements/profiles/comando_pf.h"
#include "statements/profiles/atributos.h"
#include "statements/profiles/booleanas.h"
#include "statements/profiles/cantos.h"
#include "kernel/profiles/contencao.h"
#include "statements/profiles/entradas.h"
#include "statements/profiles/escala.h"
#include "statements/profiles/hachura.h"
#include "kernel/profiles/limpeza.h"
#include "kernel/profiles/niveis_contornos.h"
#include "kernel/profiles/offset.h"
#include "kernel/profiles/perfis.h"
#include "statements/profiles/perfis_angulados.h"
#include "kernel/profiles/pontos_intersecao.h"
#include "model/documento.h"
#include "statements/profiles/repeticao.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

namespace {

constexpr CodigoMensagem mensagemElementoInexistente{1};
constexpr CodigoMensagem mensagemPerfilInexistente{61};
constexpr CodigoMensagem mensagemErroSintaxe{113};

// The stored profile `numero` when it exists and has elements.
Perfil* perfilGuardado(int32_t numero) {
    auto& tabela = documentoAtual.tabelaPerfis;
    // Number 0 is refused along with the negatives, so the loose elements in slot 0 can't be
    // addressed here. The table size is checked besides the highest number in use, because the
    // index below must lie inside the vector.
    if (numero < 1 || numero > documentoAtual.maiorNumeroPerfil || numero >= static_cast<int32_t>(tabela.size()))
        return nullptr;
    Perfil& p = tabela[static_cast<size_t>(numero)];
    // A count larger than the element vector makes the profile count as missing, so callers may
    // index up to elementosAtivos without a check of their own.
    return p.elementosAtivos > 0 && static_cast<int32_t>(p.elementos.size()) >= p.elementosAtivos ? &p : nullptr;
}

}  // namespace

CodigoMensagem gerarOffsetPerfil(int32_t s, double d, int32_t t, bool semArredondamento, bool cancelar) {
    const Perfil* fonte = perfilGuardado(s);
    if (!fonte) return 1;
    // The overlap removal edits a copy, which leaves stored profile s as it was when a later step
    // fails. The copy also stays valid if storing the result makes the table grow.
    Perfil p = *fonte;
    removerElementosSobrepostos(p);
    verificarInterrupcao();
    Perfil r;
    if (calcularPerfilParalelo(p, d, r, semArredondamento)) return 1;
    const int32_t guardado = guardarPerfil(t, r, "PFOFF");
    // A store result of 0 is a failure only for a numbered target: with t = 7 it returns 1, while
    // with t = 0 the result went to the loose elements and the call goes on.
    if (t >= 1 && guardado < 1) return 1;
    // Emptying the source comes last, once the offset has been stored, so no failing path costs
    // the user profile s.
    if (cancelar) cancelarPerfil(s);
    return 0;
}

// The arguments after the first may come in any order, and a repeated one overwrites the earlier
// value. PF 5, OFFSET 3, PF 2, CANC gives t = 5, d = 3, s = 2 and then empties profile 2. Nothing
// is stored until the whole line has been read.
CodigoMensagem executarOffsetPerfis(LinhaPrograma& linha) {
    const int32_t t = arredondarInteiroLimitado(linha.token(1).valor);
    // A negative result number would make the store write and run program
    // lines of its own inside this statement; it names nothing here.
    if (t < 0) {
        reportarErro(mensagemErroSintaxe, linha.texto, linha.token(1).texto, "", true);
        return 1;
    }
    int32_t s = 0;
    double d = 0;
    bool semArredondamento = false, cancelar = false, temFonte = false, temDistancia = false;
    for (int32_t k = 2; k <= linha.tokensEmUso; ++k) {
        Token& token = linha.tokens[static_cast<size_t>(k)];
        int32_t coluna = 0;
        if (ehPalavraChave(token, kw::ELEM_PF)) {
            coluna = 6;
            if (!validarParametro(token, coluna, kw::linha(kw::ELEM_P), true)) return 1;
            s = arredondarInteiroLimitado(token.valor);
            if (s < 1) return 1;
            // Looked up here as well as in gerarOffsetPerfil, because only here is the token at
            // hand to name in the message.
            if (!perfilGuardado(s)) {
                reportarErro(mensagemElementoInexistente, linha.texto, token.texto, "", true);
                return 1;
            }
            temFonte = true;
        } else if (ehPalavraChave(token, kw::PFOP_OFFSET)) {
            coluna = 2;
            if (!validarParametro(token, coluna, kw::linha(kw::PFOP_OFFSET), false)) return 1;
            d = token.valor;
            temDistancia = true;
        } else if (ehPalavraChave(token, kw::NA)) {
            coluna = 5;
            if (!validarParametro(token, coluna, kw::linha(kw::PFF), false)) return 1;
            semArredondamento = true;
        } else if (ehPalavraChave(token, kw::CANC)) {
            coluna = 2;
            if (!validarParametro(token, coluna, kw::linha(kw::CLIP), false)) return 1;
            cancelar = true;
        } else {
            reportarErro(mensagemErroSintaxe, linha.texto, token.texto, "", true);
            return 1;
        }
    }
    // Without a source or a distance there is nothing to offset.
    if (!temFonte || !temDistancia || !std::isfinite(d)) return 1;
    return gerarOffsetPerfil(s, d, t, semArredondamento, cancelar);
}

CodigoMensagem executarAJUSTAR(LinhaPrograma& linha) {
    const Token& argumento = linha.token(2);
    const int32_t n = arredondarInteiroLimitado(argumento.valor);
    Perfil* guardado = perfilGuardado(n);
    // The keyword is tested together with the lookup, so a token that carries a valid profile
    // number under another keyword is refused too.
    if (!ehPalavraChave(argumento, kw::ELEM_PF) || !guardado) {
        reportarErro(mensagemPerfilInexistente, linha.texto, argumento.texto, "", true);
        return mensagemPerfilInexistente;
    }
    Perfil p = *guardado;
    p.elementosAtivos = std::min<int32_t>(p.elementosAtivos, static_cast<int32_t>(p.elementos.size()));
    // Chaining runs before the closed test and the arc fit, since both depend on which elements
    // follow each other. The outcome of the test is handed to the fit as 1 or 0.
    encadearElementosPerfil(p, distanciaEncadeamento);
    const bool fechado = testarPerfilFechado(p);
    ajustarArcosTangentes(p, fechado ? 1 : 0);
    // Stored again, so that its box, polygon and work-file record follow the
    // adjusted elements; the name and heights stay.
    const std::string nome = p.nome;
    // The heights are kept aside before the store and written back to the stored profile after it.
    const double zTopo = p.zTopo, zBase = p.zBase;
    // Auxiliary elements survive only when one of the two lowest flag bits is set: flags 5 gives 5
    // & 3 = 1 and keeps them, flags 4 gives 0 and drops the count to 0.
    p.auxiliaresAtivos = (p.flags & 3) != 0 ? p.auxiliaresAtivos : 0;
    if (guardarPerfil(n, p, nome) < 1) return 1;
    // The slot is looked up again because the store may have moved the table, which would leave
    // the earlier pointer dangling.
    Perfil& novo = documentoAtual.tabelaPerfis[static_cast<size_t>(n)];
    novo.zTopo = zTopo;
    novo.zBase = zBase;
    return 0;
}

