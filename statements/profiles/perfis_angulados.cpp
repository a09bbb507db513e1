// Angled profiles: each element keeps its angle (in its auxiliary value) and
// a mark of its sign; its copy on the other face is moved sideways by the
// height times the tangent of the angle, and the copies are joined. With the
// word PFI the other face's contour is also stored as a profile of its own
// (the lower profile), at the first free number.
#include "statements/profiles/perfis_angulados.h"

#include <cmath>
#include <vector>

#include "model/angulos.h"
#include "kernel/profiles/apoio_operacoes.h"
#include "kernel/geometry/conjuntos.h"
#include "kernel/geometry/elementos.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "statements/profiles/comando_pf.h"
#include "kernel/profiles/perfis.h"
#include "model/documento.h"
#include "texts/texto.h"

namespace {

// Joins the end of copy a to the start of copy b where they meet: the
// intersection nearer a's end, or a's end itself when they do not meet.
void juntar(Elemento& a, Elemento& b) {
    const Elemento fim = pontoDe(2, a);
    Elemento s1, s2;
    int32_t mascara = 0;
    double tol = toleranciaSistema;
    const int32_t n = calcularIntersecaoDeElementos(a, b, s1, s2, mascara, tol, true);
    Elemento ponto = fim;
    if (n >= 1) ponto = s1;
    if (n >= 2 && calcularDistanciaEntrePontos(s2, fim) < calcularDistanciaEntrePontos(s1, fim)) ponto = s2;
    ajustarLimiteDoElemento(2, a, ponto, a.tipo == tipoCirculo);
    ajustarLimiteDoElemento(1, b, ponto, b.tipo == tipoCirculo);
}

}  // namespace

CodigoMensagem processarPerfisAngulados(LinhaPrograma& linha) {
    std::vector<int32_t> perfis, indices;
    std::vector<double> angulos;  // degrees, one per accepted E word
    bool inferior = false;
    for (int32_t k = 2; k <= linha.tokensEmUso; ++k) {
        const Token& t = linha.token(k);
        if (ehPalavraChave(t, kw::ELEM_PF)) {
            const int32_t n = std::abs(arredondarInteiroLimitado(t.valor));
            if (n <= documentoAtual.maiorNumeroPerfil && existePerfil(n)) perfis.push_back(n);
        } else if (ehPalavraChave(t, kw::ANGPF_E) || ehPalavraChave(t, kw::PFPAR_E)) {
            if (indices.empty() || perfis.size() == 1) {
                indices.push_back(std::abs(arredondarInteiroLimitado(t.valor)) - 1);
                angulos.push_back(0);
            }
        } else if (ehPalavraChave(t, kw::ANGPF_A) || ehPalavraChave(t, kw::ACV) || ehPalavraChave(t, kw::ACC) ||
                   ehPalavraChave(t, kw::AVR)) {
            // An angle before any E word has no element to go to.
            if (!angulos.empty() && std::isfinite(t.valor)) angulos.back() = t.valor;
        } else if (ehPalavraChave(t, kw::ANGPF_PFI)) {
            inferior = true;
        }
    }
    double emVigor = 0;
    for (int32_t numero : perfis) {
        Perfil p = std::as_const(documentoAtual.tabelaPerfis)[static_cast<size_t>(numero)];
        p.elementos.resize(static_cast<size_t>(emUso(p)));
        Perfil copia = p;
        const bool fechado = testarPerfilFechado(copia);
        double altura = p.zBase - p.zTopo;
        if (altura == 0) altura = -(servicosConjuntos::espessuraChapa ? servicosConjuntos::espessuraChapa() : 0);
        const int32_t total = emUso(p);
        std::vector<Elemento> elementos(p.elementos.begin(), p.elementos.begin() + total);
        std::vector<Elemento> auxiliares = elementos;
        for (int32_t i = 0; i < total; ++i) {
            Elemento& e = elementos[static_cast<size_t>(i)];
            Elemento& a = auxiliares[static_cast<size_t>(i)];
            e.marcaTrabalho = '=';
            for (size_t j = 0; j < indices.size(); ++j)
                if (indices[j] == i) {
                    emVigor = angulos[j] / 180 * piSistema;
                    break;
                }
            e.definirValorAuxiliar(emVigor);
            if (emVigor != 0 && e.tipo != tipoPonto) {
                a.raio += altura * std::tan(emVigor);
                e.marcaTrabalho = emVigor > 0 ? '+' : '-';
            }
        }
        for (int32_t i = 0; i + 1 < total; ++i) juntar(auxiliares[static_cast<size_t>(i)], auxiliares[static_cast<size_t>(i) + 1]);
        // A single full circle stays whole.
        if (fechado && total > 1) juntar(auxiliares.back(), auxiliares.front());
        Perfil novo;
        novo.elementosAtivos = total;
        novo.elementos = elementos;
        novo.auxiliaresAtivos = total;
        novo.auxiliares = auxiliares;
        novo.flags = 1;
        novo.zTopo = p.zTopo;
        novo.zBase = p.zBase;
        guardarPerfil(numero, novo, "");
        if (inferior) {
            // The lower profile: the other face's contour as plain elements,
            // lying at that face's height.
            Perfil baixo;
            baixo.elementos = auxiliares;
            for (Elemento& e : baixo.elementos) {
                e.marcaTrabalho = '=';
                e.definirValorAuxiliar(0);
            }
            baixo.elementosAtivos = total;
            baixo.zTopo = baixo.zBase = p.zTopo + altura;
            guardarPerfil(obterPrimeiroIndiceLivre(tipoPerfil), baixo, "");
        }
    }
    return 0;
}
