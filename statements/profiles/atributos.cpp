// The attribute statement: every argument is read and checked before any
// profile or set changes.
#include "statements/profiles/atributos.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "kernel/geometry/conjuntos.h"
#include "model/elemento.h"
#include "language/argumentos.h"
#include "vocabulary/celulas_palavras.h"
#include "statements/profiles/hachura.h"
#include "statements/profiles/formas_internas.h"
#include "kernel/profiles/perfis.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

namespace {
constexpr CodigoMensagem mensagemElementoInexistente{1};
constexpr CodigoMensagem mensagemErroSintaxe{113};
// 2^24 - 1, itself still accepted: 16777215 passes the range test and 16777216 is refused.
constexpr int32_t corMaxima = 16777215;
}  // namespace

CodigoMensagem executarPFATR(LinhaPrograma& linha) {
    std::vector<int32_t> perfis;
    int32_t conjunto = 0;
    // These start values are also what gets written when a word is omitted: without ZTOPO or ZBASE
    // the height becomes 0, not the one held before. Only `zRebaixo` starts at the absent marker,
    // so that an explicit 0 can be told from no ZREB.
    double zTopo = 0, zBase = 0, zRebaixo = valorAusente, diametro = 0, diametroRebaixo = 0;
    // Negative means no colour was given, and the stored colours then stay.
    int32_t cor = -1;
    const std::vector<CampoArgumento> campos = {
        {kw::ELEM_PF,
         [&](Token& t) {
             // The sign is dropped, so PF -3 names profile 3. A number listed twice just gets the
             // same values written twice.
             const int32_t n = std::abs(arredondarInteiroLimitado(t.valor));
             if (!existePerfil(n)) {
                 reportarErro(mensagemElementoInexistente, linha.texto, t.texto, "", true);
                 return 1;
             }
             perfis.push_back(n);
             return 0;
         }},
        {kw::ELEM_CONJ,
         [&](Token& t) {
             const int32_t n = std::abs(arredondarInteiroLimitado(t.valor));
             const auto& tabela = documentoAtual.tabelaConjuntos;
             // The bounds are tested before the table is indexed. A set without points counts as
             // nonexistent, and number 0 is refused, which leaves 0 free to mean that no set was
             // named.
             if (n < 1 || n >= static_cast<int32_t>(tabela.size()) || tabela[static_cast<size_t>(n)].numPontos <= 0) {
                 reportarErro(mensagemElementoInexistente, linha.texto, t.texto, "", true);
                 return 1;
             }
             // A single number is held, so a later CONJ replaces an earlier one.
             conjunto = n;
             return 0;
         }},
        {kw::ZTOPO, formas::valorEm(zTopo)},
        {kw::ZBASE, formas::valorEm(zBase)},
        {kw::PFATR_COR,
         [&](Token& t) {
             const int32_t c = arredondarInteiroLimitado(t.valor);
             if (c < 0 || c > corMaxima) {
                 reportarErro(mensagemErroSintaxe, linha.texto, t.texto, "", true);
                 return 1;
             }
             cor = corDoValor(c);
             return 0;
         }},
        {kw::ZREB, formas::valorEm(zRebaixo)},
        {kw::PFATR_D, formas::valorEm(diametro)},
        {kw::DREB, formas::valorEm(diametroRebaixo)},
    };
    RegrasArgumentos regras;
    regras.primeiro = 2;
    regras.validar = validarPelaCelula(true);
    regras.desconhecido = [&linha](const Token& t) {
        reportarErro(mensagemErroSintaxe, linha.texto, t.texto, "", true);
        return 1;
    };
    if (lerArgumentos(linha, campos, regras) != 0) return 1;
    for (int32_t n : perfis) {
        Perfil& p = documentoAtual.tabelaPerfis[static_cast<size_t>(n)];
        p.zTopo = zTopo;
        p.zBase = zBase;
        if (cor >= 0) p.cor = cor;
        // The count is raised to 0 before the cast, as -1 would turn into a huge size_t, and then
        // capped at the elements held: 5 active with 3 held visits 3.
        const size_t total = std::min(static_cast<size_t>(std::max(p.auxiliaresAtivos, 0)), p.auxiliares.size());
        for (size_t i = 0; i < total; ++i) {
            p.auxiliares[i].definirZ(zTopo);
            p.auxiliares[i].definirValorAuxiliar(zTopo);
        }
    }
    if (conjunto > 0) {
        ConjuntoPontos& c = documentoAtual.tabelaConjuntos[static_cast<size_t>(conjunto)];
        c.zTopo = zTopo;
        c.zBase = zBase;
        // Without ZREB the value follows the top: ZTOPO 5 alone stores 5, while ZREB 0 stores 0.
        c.zRebaixo = zRebaixo != valorAusente ? zRebaixo : zTopo;
        // The statement takes diameters and the set holds radii: D 8 stores 4.
        c.raioFuro = diametro / 2;
        c.raioRebaixo = diametroRebaixo / 2;
        if (cor >= 0) c.cor = cor;
    }
    return 0;
}
