// The machine table and its defaults.
#include "statements/settings/tabela_maquinas.h"

#include <algorithm>
#include <cmath>

#include "model/fundo_ogl.h"
#include "kernel/nucleo/tolerancias.h"
#include "model/parametros_sistema.h"
#include "platform/fontes_glifos.h"

#include "texts/listas.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

// Holds the shared cutting table and resolves its three selection indexes into pointers. Each
// lookup builds on the one before it, machine, then material, then thickness, so one index out of
// range makes the later results null as well. Material and thickness pointers reach into the
// table's vectors and must not be kept across a resize or a reset to defaults.
TabelaMaquinas tabelaCorte;

Maquina* maquinaSelecionada() {
    TabelaMaquinas& t = tabelaCorte;
    if (t.maquinaAtual < 0 || t.maquinaAtual >= numSlotsMaquinas) return nullptr;
    return &t.tabelaMaquinas[static_cast<size_t>(t.maquinaAtual)];
}

Material* materialSelecionado() {
    Maquina* m = maquinaSelecionada();
    const int32_t i = tabelaCorte.materialAtual;
    // Checked against the list's size, not the count in use, so a spare slot past the count can be
    // selected too.
    if (m == nullptr || i < 0 || static_cast<size_t>(i) >= m->materiais.size()) return nullptr;
    return &m->materiais[static_cast<size_t>(i)];
}

Espessura* espessuraSelecionada() {
    Material* m = materialSelecionado();
    const int32_t i = tabelaCorte.espessuraAtual;
    if (m == nullptr || i < 0 || static_cast<size_t>(i) >= m->espessuras.size()) return nullptr;
    return &m->espessuras[static_cast<size_t>(i)];
}

const Espessura* espessuraParaChapa(double espessuraChapa) {
    if (const Material* m = materialSelecionado(); m && espessuraChapa > 0) {
        // A count of 5 over 3 slots searches 3, a count of -1 searches none.
        const size_t usadas = std::min(m->espessuras.size(), static_cast<size_t>(std::max(m->espessurasEmUso, 0)));
        // The first match wins. The tolerance is relative above 1 and fixed below: 1e-5 for a
        // sheet of 10, 1e-6 for one of 0.5.
        for (size_t i = 0; i < usadas; ++i)
            if (std::fabs(m->espessuras[i].espessura - espessuraChapa) <= 1e-6 * std::max(1.0, espessuraChapa))
                return &m->espessuras[i];
    }
    return espessuraSelecionada();
}

int32_t mostrarTecnologiaNoInicio = 0;

namespace {
// The machine file's reader and writer address values by these positions, 2 being the feed that
// opens a record; another order would put numbers under the wrong labels.
constexpr double Espessura::*camposEspessura[Espessura::numValores] = {
    &Espessura::espessura,      &Espessura::offset,       &Espessura::avanco,       &Espessura::potencia,
    &Espessura::tempoAquecimento, &Espessura::tempoFuracao, &Espessura::comprimentoChapa,
    &Espessura::larguraChapa,   &Espessura::raioEntrada,  &Espessura::margemChapa,  &Espessura::quadrante,
    &Espessura::distanciaPecas, &Espessura::pesoPorM2,    &Espessura::precoPorKg};
constexpr CodigoMensagem mensagemPrimeiraMaquina{410};
}  // namespace

// The index is not checked: it must be below numValores.
double& Espessura::valor(size_t i) { return this->*camposEspessura[i]; }
double Espessura::valor(size_t i) const { return this->*camposEspessura[i]; }

std::string nomeDoTipoDeMaquina(int32_t k) {
    return aparar(obterMensagemCorte(mensagemPrimeiraMaquina + static_cast<int32_t>(k)));
}

void definirMaquinasPadrao() {
    tabelaCorte = TabelaMaquinas{};
    for (int32_t k = 0; k < numSlotsMaquinas; ++k) tabelaCorte.tabelaMaquinas[static_cast<size_t>(k)].nome = nomeDoTipoDeMaquina(k);
}

void restaurarAjustesPadrao() {
    // The settings record keeps the unit, radius/diameter factors and grid
    // steps, which belong to the new-session reset.
    ParametrosSistema& p = parametrosSistema;
    const ParametrosSistema padrao;
    p.coresSistema = padrao.coresSistema;
    p.largurasSistema = padrao.largurasSistema;
    p.coresLayers = padrao.coresLayers;
    p.coresEdicao = padrao.coresEdicao;
    p.largurasEdicao = padrao.largurasEdicao;
    coresFundoOGL = coresFundoOGLPadrao();
    p.fonteTexto = padrao.fonteTexto;
    p.estiloCota = padrao.estiloCota;
    p.passoAngular = padrao.passoAngular;
    p.offsetAlivio = padrao.offsetAlivio;
    // The default face may not be installed here: the texts and the font
    // boxes take the face the system draws with instead.
    p.fonteTexto.nome = plataforma::fonteInstalada(p.fonteTexto.nome);
    p.estiloCota.nome = plataforma::fonteInstalada(p.estiloCota.nome);
    toleranciaGeometrica = padrao.toleranciaGeometrica;
    toleranciaSistema = 0.01;
    // Changes the table in memory only; the machine file keeps its content until gravarMaquinas
    // runs.
    definirMaquinasPadrao();
}
