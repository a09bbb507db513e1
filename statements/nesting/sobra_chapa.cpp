// The remnant rotation and mirroring statements.
#include "statements/nesting/sobra_chapa.h"

#include <algorithm>
#include <cmath>

#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "model/angulos.h"
#include "kernel/profiles/transformacoes.h"
#include "kernel/profiles/perfis.h"
#include "statements/technology/estado_cl.h"
#include "kernel/profiles/montagem_perfis.h"
#include "texts/erros.h"
#include "texts/codigo_mensagem.h"

namespace {

constexpr CodigoMensagem erroSintaxe{113};
constexpr double ausente = 999999;

template <typename Mudar>
void mudarElementos(Perfil& p, Mudar mudar) {
    const int32_t n = std::clamp<int32_t>(p.numElementos, 0, static_cast<int32_t>(p.elementos.size()));
    for (int32_t i = 0; i < n; ++i) mudar(p.elementos[static_cast<size_t>(i)]);
    atualizarCaixasPerfil(p);
}

// The move that puts the box corner of the sheet's quadrant at the origin.
void cantoDoQuadrante(const Perfil& p, double& dx, double& dy) {
    const bool direita = estadoCorte.quadranteChapa == 2 || estadoCorte.quadranteChapa == 3;
    const bool acima = estadoCorte.quadranteChapa == 3 || estadoCorte.quadranteChapa == 4;
    dx = direita ? -p.xMax : -p.xMin;
    dy = acima ? -p.yMax : -p.yMin;
}

}  // namespace

int32_t rodarRebaterSobra(const LinhaPrograma& linha) {
    const bool rodar = ehPalavraChave(linha.token(1), kw::RODARSOBRA);
    const double graus = linha.token(1).valor;
    if (rodar && !(std::fabs(graus) < ausente)) {
        reportarErro(erroSintaxe, linha.texto, linha.token(1).texto, "", true);
        return static_cast<int32_t>(erroSintaxe);
    }
    const int32_t ultimo = std::min<int32_t>(estadoCorte.numContornosChapa, static_cast<int32_t>(estadoCorte.contornosChapa.size())) - 1;
    if (ultimo < 1) return 0;
    const double angulo = rodar ? graus * piSistema / 180 : 0;
    for (int32_t k = ultimo; k >= 1; --k) {
        Perfil& p = estadoCorte.contornosChapa[static_cast<size_t>(k)];
        if (rodar) {
            mudarElementos(p, [angulo](Elemento& e) { transformarElemento(e, angulo, 0, 0, 0, 0, 1, 1, 1, 1); });
        } else {
            mudarElementos(p, [](Elemento& e) { transformarElemento(e, 0, 0, 0, 0, 0, 1, 1, -1, 1); });
            inverterSentidoPerfil(p);
            atualizarCaixasPerfil(p);
        }
        double dx = 0, dy = 0;
        cantoDoQuadrante(p, dx, dy);
        mudarElementos(p, [dx, dy](Elemento& e) { transformarElemento(e, 0, 0, 0, dx, dy, 1, 1, 1, 1); });
    }
    // The margin outline around the first sheet outline.
    const Perfil& folha = estadoCorte.contornosChapa[1];
    const double l = folha.xMax - folha.xMin, w = folha.yMax - folha.yMin;
    const double m = estadoCorte.margemPadraoChapa == 0 || estadoCorte.margemPadraoChapa == ausente ? 1 : estadoCorte.margemPadraoChapa;
    Perfil margem;
    criarPerfilRetangulo(margem, 0, l + 2 * m, w + 2 * m, -m, -m);
    const double mx = folha.xMin, my = folha.yMin;
    mudarElementos(margem, [mx, my](Elemento& e) { transformarElemento(e, 0, 0, 0, mx, my, 1, 1, 1, 1); });
    margem.chave = estadoCorte.perfilChapa.chave;
    margem.zTopo = estadoCorte.perfilChapa.zTopo;
    margem.zBase = estadoCorte.perfilChapa.zBase;
    margem.nome = estadoCorte.perfilChapa.nome;
    estadoCorte.perfilChapa = margem;
    estadoCorte.contornosChapa[0] = margem;
    return 0;
}
