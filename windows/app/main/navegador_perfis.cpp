// The profile and point-set browser: the scroll bar under the information
// grid steps through the object the window browses: -1 the summary of the
// whole profile or set, 0 to n - 1 one element or point, marked on the
// sketch.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>

#include "windows/app/main/info_elemento.h"
#include "windows/app/main/estado_janela.h"
#include "windows/app/main/janela_principal.h"
#include "windows/app/main/navegador_percurso.h"
#include "kernel/geometry/formatacao.h"
#include "statements/geometry/entrada_pontos.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/nucleo/nucleo_testes.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "model/documento.h"
#include "model/parametros_sistema.h"
#include "statements/nesting/colisoes.h"
#include "texts/texto.h"
#include "drawing/caneta.h"
#include "drawing/desenho.h"
#include "drawing/redesenho.h"

namespace {

// The number of the object a name gives after `palavra` (exact case), or 0
// when the name does not begin with it. The number is the name's leading
// decimal number after the keyword, rounded halves to even.
long numeroDoNome(const std::string& nome, const std::string& palavra) {
    if (palavra.empty() || nome.compare(0, palavra.size(), palavra) != 0) return 0;
    // Only digits and one decimal point continue the number: a sign or a
    // blank would make another object's name read as this one's.
    const std::string resto = nome.substr(palavra.size());
    size_t fim = 0;
    bool ponto = false;
    while (fim < resto.size() && (std::isdigit(static_cast<unsigned char>(resto[fim])) || (resto[fim] == '.' && !ponto))) {
        if (resto[fim] == '.') ponto = true;
        ++fim;
    }
    if (fim == 0) return 0;
    return arredondarParaPar(lerNumeroInicial(resto.substr(0, fim)));
}

// Profile 0 is no profile of the program: it holds the tool path last
// browsed, and is browsed only while it holds one.
const Perfil* perfilNavegado(const ObjetoNavegado& o) {
    if (o.tipo != ObjetoNavegado::Tipo::perfil) return nullptr;
    const auto& perfis = documentoAtual.tabelaPerfis;
    if (o.numero == 0 && !perfis.empty() && perfis[0].nome == "percurso") return &perfis[0];
    if (o.numero < 1 || o.numero >= static_cast<int64_t>(perfis.size())) return nullptr;
    return &perfis[static_cast<size_t>(o.numero)];
}

const ConjuntoPontos* conjuntoNavegado(const ObjetoNavegado& o) {
    if (o.tipo != ObjetoNavegado::Tipo::conjunto) return nullptr;
    const auto& conjuntos = documentoAtual.tabelaConjuntos;
    if (o.numero < 1 || o.numero >= static_cast<int64_t>(conjuntos.size())) return nullptr;
    return &conjuntos[static_cast<size_t>(o.numero)];
}

int32_t pontosDoConjunto(const ConjuntoPontos& c) {
    return std::max(0, std::min<int32_t>(c.numPontos, static_cast<int32_t>(c.pontos.size())));
}

int32_t elementosDoPerfil(const Perfil& p) {
    return std::max(0, std::min<int32_t>(p.elementosAtivos, static_cast<int32_t>(p.elementos.size())));
}

void escrever(plataforma::Grade& grade, int linha, const std::string& rotulo, const std::string& valor) {
    grade.definirTexto(linha, 0, rotulo);
    grade.definirTexto(linha, 1, valor);
}

// The summary of a profile: a placed part's number, copies on the sheet,
// application point and angle; else perimeter, Z top and base and the
// smallest and largest arc radius. A tool path ("percurso") shows nothing.
void resumirPerfil(plataforma::Grade& grade, const Perfil& p) {
    if (p.nome == "percurso") return;
    if (p.indiceColocacao != 0) {
        escrever(grade, 1, "peça", formatarNumero(p.ordem, "...3.."));
        escrever(grade, 2, "total", std::to_string(contarCopiasNaChapa(static_cast<int32_t>(std::trunc(p.ordem)))));
        escrever(grade, 3, "p. apl.",
                 formatarPar(formatarComprimento(p.xColocacao, 1), formatarComprimento(p.yColocacao, 1)));
        escrever(grade, 4, "ang.", formatarAngulo(p.anguloColocacao));
        return;
    }
    // The smallest radius from the first arc's, at any size; 0 without arcs.
    double menor = 0, maior = 0;
    bool algumArco = false;
    for (int32_t i = 0; i < elementosDoPerfil(p); ++i) {
        const Elemento& e = p.elementos[static_cast<size_t>(i)];
        if (e.tipo != tipoCirculo) continue;
        const double r = std::fabs(e.raio);
        if (!algumArco || r < menor) menor = r;
        if (r > maior) maior = r;
        algumArco = true;
    }
    escrever(grade, 1, "per", formatarComprimento(calcularPerimetroDoPerfil(p)));
    escrever(grade, 2, "zt", formatarComprimento(p.zTopo));
    escrever(grade, 3, "zb", formatarComprimento(p.zBase));
    if (menor != 0 && maior != 0) {
        escrever(grade, 4, "r-", formatarComprimento(menor));
        escrever(grade, 5, "r+", formatarComprimento(maior));
    } else {
        escrever(grade, 4, "", "");
        escrever(grade, 5, "", "");
    }
}

// The summary of a set: its name, Z top and base, and the recess Z, hole
// diameter and recess diameter that were given.
void resumirConjunto(plataforma::Grade& grade, const std::string& nome, const ConjuntoPontos& c) {
    grade.definirTexto(0, 1, nome);
    escrever(grade, 1, "zt", formatarComprimento(c.zTopo));
    escrever(grade, 2, "zb", formatarComprimento(c.zBase));
    if (c.zRebaixo != 0) escrever(grade, 3, "zr", formatarComprimento(c.zRebaixo));
    if (c.raioFuro != 0) escrever(grade, 4, "d", formatarComprimento(2 * c.raioFuro));
    // The set keeps the recess as a radius (half the DREB it was given), and
    // the row says a diameter: it shows what was given, as "d" does.
    if (c.raioRebaixo != 0) escrever(grade, 5, "dr", formatarComprimento(2 * c.raioRebaixo));
}

}  // namespace

ObjetoNavegado objetoNavegadoDoNome(const std::string& nome) {
    ObjetoNavegado o;
    o.nome = nome;
    const std::string& perfil = palavraChave(kw::ELEM_PF);
    if (const long n = numeroDoNome(nome, perfil); n >= 1 || nome == perfil + "0") {
        o.tipo = ObjetoNavegado::Tipo::perfil;
        o.numero = n;
    } else if (const long c = numeroDoNome(nome, palavraChave(kw::ELEM_CONJ)); c >= 1) {
        o.tipo = ObjetoNavegado::Tipo::conjunto;
        o.numero = c;
    }
    return o;
}

void JanelaPrincipal::mudarNavegador() {
    plataforma::Grade& grade = janela.grade();
    plataforma::BarraRolagem& barra = janela.barraRolagem();
    grade.definirLarguraColuna(0, 40);
    grade.definirLarguraColuna(1, 107);
    grade.limpar();
    const int v = barra.valor();
    const bool marcarExtremos = [&] {
        const int i = tb(20).indice("r13");
        return i != 0 && tb(20).valor(i);
    }();

    if (const Perfil* p = perfilNavegado(navegado)) {
        const int32_t n = elementosDoPerfil(*p);
        if (v < 0) {
            grade.limpar();
            resumirPerfil(grade, *p);
            perfilRealcado = *p;
            realceAtivo = perfilRealcado.elementosAtivos != 0 ? 1 : 0;
            atualizarTela();
        } else if (v < n) {
            // The copy: the handlers below may touch the profile table.
            const Perfil perfil = *p;
            contextoDesenho().corCaneta = perfil.cor;
            desenharPerfilNaVista(perfil);
            barra.definirMaximo(n - 1);
            const Elemento& elemento = perfil.elementos[static_cast<size_t>(v)];
            perfilRealcado.elementosAtivos = 1;
            perfilRealcado.cor = parametrosSistema.coresSistema[8];
            perfilRealcado.elementos.assign(1, elemento);
            perfilRealcado.auxiliaresAtivos = 0;
            // The auxiliary list runs parallel to the elements; a shorter one
            // has no entry to mark with this element.
            if ((perfil.flags & 3) != 0 && v < perfil.auxiliaresAtivos && static_cast<size_t>(v) < perfil.auxiliares.size()) {
                perfilRealcado.auxiliaresAtivos = 1;
                perfilRealcado.auxiliares.assign(1, perfil.auxiliares[static_cast<size_t>(v)]);
            }
            realceAtivo = 1;
            atualizarTela();
            Elemento ponto;
            obterPontoDoElemento(2, elemento, ponto);
            ponto.definirZ(elemento.valorAuxiliar());
            ponto.definirValorAuxiliar(elemento.valorAuxiliar());
            ponto.nome = descreverElemento(ponto);
            cursorElementos[6] = cursorElementos[0];
            cursorElementos[0] = ponto;
            // A tool path's element is shown as its movement.
            Elemento mostrado = elemento;
            if (perfil.nome == "percurso") mostrado.definicao = "percurso";
            mostrarInfoElemento(grade, navegado, mostrado, marcarExtremos, &barra);
            cursorElementos[0] = cursorElementos[6];
        }
    }

    if (const ConjuntoPontos* c = conjuntoNavegado(navegado)) {
        if (v < 0) {
            grade.limpar();
            resumirConjunto(grade, navegado.nome, *c);
        } else if (v < pontosDoConjunto(*c)) {
            // Beyond the set's points there is nothing to mark.
            const Elemento ponto = c->pontos[static_cast<size_t>(v)];
            perfilRealcado.elementosAtivos = 1;
            perfilRealcado.elementos.assign(1, ponto);
            realceAtivo = 1;
            mostrarInfoElemento(grade, navegado, ponto, marcarExtremos, &barra);
            if (contextoDesenho().superficie) contextoDesenho().superficie->atualizar();
            atualizarTela();
        }
    }
}

void JanelaPrincipal::mostrarNoNavegador(const std::string& nome, int32_t maximo) {
    plataforma::BarraRolagem& barra = janela.barraRolagem();
    navegado = objetoNavegadoDoNome(nome);
    barra.definirHabilitada(true);
    barra.definirVisivel(true);
    barra.definirMinimo(-1);
    // The value goes to the summary before the range narrows, so that no
    // element of the old range is shown on the way; a change of the value
    // shows the object by itself, an unchanged value is shown here.
    const bool mudou = barra.valor() != -1;
    barra.definirValor(-1);
    barra.definirMaximo(std::max(maximo, -1));
    if (!mudou) mudarNavegador();
}

void mostrarPercursoNoNavegador(JanelaPrincipal& j, const Perfil& percurso, const Elemento& cursor) {
    // The path goes to profile 0, where the browser walks it as a profile.
    auto& perfis = documentoAtual.tabelaPerfis;
    if (perfis.empty()) perfis.resize(1);
    perfis[0] = percurso;
    perfis[0].nome = "percurso";
    if (!perfis[0].elementos.empty()) perfis[0].elementos[0].nome = palavraChave(kw::ELEM_PF) + "0";
    // The element hit: the nearest to the click of those it lies on.
    const int32_t n = elementosDoPerfil(percurso);
    int32_t achado = -1;
    double melhor = 0;
    for (int32_t k = 0; k < n; ++k) {
        double d = 0;
        if (!testarPontoNoElemento(parametrosSistema.toleranciaGeometrica, cursor, percurso.elementos[static_cast<size_t>(k)], d))
            continue;
        if (achado < 0 || std::fabs(d) < melhor) {
            achado = k;
            melhor = std::fabs(d);
        }
    }
    j.mostrarNoNavegador(palavraChave(kw::ELEM_PF) + "0", n - 1);
    // The browser stands on the element hit; its keys step on from there.
    if (achado >= 0) j.janela.barraRolagem().definirValor(achado);
}

void JanelaPrincipal::teclaAbaixoNoNavegador(int codigo) {
    if (codigo == 112) abrirManual(1, "");
}

void JanelaPrincipal::caractereNoNavegador(int caractere) {
    if (caractere != 'c' && caractere != 'C') return;
    const Perfil* p = perfilNavegado(navegado);
    const int v = janela.barraRolagem().valor();
    if (p && v >= 0 && v < elementosDoPerfil(*p)) centrarVistaNoElemento(p->elementos[static_cast<size_t>(v)]);
}
