// The geometry statements' handlers in the statement table.
#include "statements/geometry/registro_instrucoes.h"

#include <string>

#include "language/despacho.h"
#include "statements/geometry/instrucao_conjunto.h"
#include "statements/geometry/instrucao_origem.h"
#include "statements/geometry/instrucoes_geometria.h"
#include "statements/geometry/operacoes_elementos.h"

void registrarInstrucoesGeometria() {
    // The element statements hand back the name they made; the line does not read it.
    registrarInstrucao(kw::ELEM_P, [](LinhaPrograma& linha, ModoLinha) {
        std::string nome;
        return definirPonto(linha, nome);
    });
    registrarInstrucao(kw::ELEM_L, [](LinhaPrograma& linha, ModoLinha) {
        std::string nome;
        return definirReta(linha, nome);
    });
    registrarInstrucao(kw::ELEM_C, [](LinhaPrograma& linha, ModoLinha) {
        std::string nome;
        return definirCirculo(linha, nome);
    });
    registrarInstrucao(kw::O, semModo<definirOrigem>);
    registrarInstrucao(kw::CLIP_CH, semModo<executarCH>);
    registrarInstrucao(kw::ELEM_CONJ, semModo<executarCONJ>);
    registrarInstrucao(kw::CLIP, semModo<operarElementos>);
}
