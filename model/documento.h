// The document record: every model table of the current program, owned here
// until the next new-session reset clears it.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "vocabulary/token.h"
#include "model/detalhe.h"
#include "model/cota.h"

#include "model/conjunto.h"
#include "model/elemento.h"
#include "model/tabela_elementos.h"
#include "model/numeracao.h"
#include "model/variavel.h"
#include "model/peca.h"
#include "model/perfil.h"
#include "model/tabela_perfis.h"
#include "model/registro_entrada.h"

// Every table is indexed from 0 and objects are numbered from 1, so a cleared
// table holds exactly entry 0: empty, except the absolute origin of the origin
// table. A default-constructed record is the cleared document except for the
// origin's name, which needs the keyword table (limparDocumento, wiring/nova_sessao.h, sets it).
// One interactive placement: where the part's reference point went and at
// which angle (radians), single precision as the repeat key reads them.
struct PosicaoColocacao {
    float x = 0, y = 0, angulo = 0;
};

// Tells one document record from another: a record made, copied or assigned
// takes a value no record had before, so that an index kept beside the
// tables knows when the document under it was replaced (a new-session reset,
// a test putting a saved document back).
class SeloDocumento {
public:
    SeloDocumento() : valor_(proximo()) {}
    SeloDocumento(const SeloDocumento&) : valor_(proximo()) {}
    SeloDocumento(SeloDocumento&&) noexcept : valor_(proximo()) {}
    SeloDocumento& operator=(const SeloDocumento&) {
        valor_ = proximo();
        return *this;
    }
    SeloDocumento& operator=(SeloDocumento&&) noexcept {
        valor_ = proximo();
        return *this;
    }
    uint64_t valor() const { return valor_; }

private:
    static uint64_t proximo() {
        static uint64_t contador = 0;
        return ++contador;
    }
    uint64_t valor_;
};

// A closed outline of an imported drawing that the import left without a
// profile (it crosses another outline, or itself): it is still material of
// the sheet, which every cut keeps clear of. Named as the import named it
// (its first element), with the elements it was chained from, so that an
// outline whose elements are gone is no longer counted.
struct ContornoDeixado {
    std::string nome;
    std::vector<std::string> elementos;
    Perfil perfil;
};

struct Documento {
    SeloDocumento selo;

    // The program's lines, numbered from 1.
    Programa programa;

    // Element tables, indexed by element number; slot 0 never holds an element.
    // The highest number is the largest number stored and not trimmed off.
    TabelaElementos tabelaPontos = TabelaElementos(1);
    TabelaElementos tabelaLinhas = TabelaElementos(1);
    TabelaElementos tabelaCirculos = TabelaElementos(1);
    int32_t numPontos = 0;
    int32_t numLinhas = 0;
    int32_t numCirculos = 0;
    // What the number searches keep of each numbered table, by kind (1
    // points, 2 lines, 3 circles, 6 profiles, 7 sets): cleared with them.
    std::array<NumeracaoTabela, 8> numeracao{};

    // Origins: entry k is origin k; entry 0 is the absolute origin (a point
    // record at (0, 0) with angle 0 in `inicio`).
    std::vector<Elemento> tabelaOrigens = [] {
        Elemento absoluta;
        absoluta.tipo = tipoPonto;
        return std::vector<Elemento>(1, absoluta);
    }();
    // The highest origin number defined: not the table's size, for a placed
    // EXEC pass sets it back after the pass and its origin keeps its entry.
    int32_t maiorNumeroOrigem = 0;
    int32_t origemAtual = 0;  // origin in force

    // Layer state: the current layer (0 to 15) and the bit masks of used layers,
    // visible layers (only layer 0 after a reset) and pickable layers (all).
    int32_t numeroLayerAtual = 0;
    int32_t layersUsados = 0;
    int32_t layersVisiveis = 1;
    int32_t layersSelecionaveis = -1;

    // Profiles and the polygon of each, with the highest profile number in
    // use: a truth of its own, not the table's size, for the table grows 33
    // entries ahead of it and keeps the entry of a highest profile removed.
    int32_t maiorNumeroPerfil = 0;
    TabelaPerfis tabelaPerfis = TabelaPerfis(1);
    TabelaPoligonos tabelaPoligonosPerfis = TabelaPoligonos(1);
    // Sets of points, with the highest set number in use: not the table's
    // size, which grows ahead of it and keeps the entry of a highest set
    // removed.
    int32_t maiorNumeroConjunto = 0;
    std::vector<ConjuntoPontos> tabelaConjuntos = std::vector<ConjuntoPontos>(1);
    // Entry points of profiles, entries 0..numPontosEntrada() (PE0 may be
    // given; the numbers are the PE statements' own).
    std::vector<PontoEntrada> pontosEntrada = std::vector<PontoEntrada>(1);
    // The closed outlines the drawing imports left out of the profiles.
    std::vector<ContornoDeixado> contornosDeixados;
    // The tables below that keep no count beside them hold entries 1 to
    // size - 1 and keep slot 0 empty: the numbers the user writes and reads
    // (part 3, GR5, DET2, the placement numbers) index them directly. Their
    // highest number is their size less one (the numX() below), never a
    // count kept apart.
    // Parts and the sheet remnant.
    std::vector<Peca> tabelaPecas = std::vector<Peca>(1);
    // The nesting geometry of every part statement run.
    std::vector<GeometriaPeca> geometriasPecas = std::vector<GeometriaPeca>(1);
    // The placements of the nesting statements, and the placement number of
    // the last one.
    std::vector<GeometriaPeca> pecasEncaixadas = std::vector<GeometriaPeca>(1);
    int32_t ultimoNumeroAplicacao = 0;
    // Numbered texts.
    std::vector<TextoNumerado> tabelaTextos = std::vector<TextoNumerado>(1);
    // Dimensions and detail views. The dimensions keep their highest number
    // in use apart from the table's size: the table grows 33 entries ahead
    // of it and keeps the entry of a highest dimension removed.
    int32_t maiorNumeroCota = 0;
    std::vector<Cota> tabelaCotas = std::vector<Cota>(1);
    std::vector<Detalhe> detalhes = std::vector<Detalhe>(1);
    // Variables of the program, entries 1..numVariaveis() in order of
    // definition; entry 0 is never used (the tree names a variable's node by
    // its entry, from 1).
    std::vector<Variavel> tabelaVariaveis = std::vector<Variavel>(1);
    // Name -> entry of the table above; kept by procurarVariavel.
    IndiceVariaveis indiceVariaveis;
    // The position and angle of each interactive placement made from the
    // bank and nesting windows, in order; a placement whose statement failed
    // keeps none.
    std::vector<PosicaoColocacao> posicoesColocacoes;

    int32_t numPecas() const { return maiorNumero(tabelaPecas); }
    int32_t numGeometriasPecas() const { return maiorNumero(geometriasPecas); }
    int32_t numEncaixes() const { return maiorNumero(pecasEncaixadas); }
    int32_t numTextos() const { return maiorNumero(tabelaTextos); }
    int32_t numDetalhes() const { return maiorNumero(detalhes); }
    int32_t numVariaveis() const { return maiorNumero(tabelaVariaveis); }
    int32_t numPontosEntrada() const { return maiorNumero(pontosEntrada); }

private:
    template <class T>
    static int32_t maiorNumero(const std::vector<T>& tabela) {
        return tabela.empty() ? 0 : static_cast<int32_t>(tabela.size()) - 1;
    }
};

// Written by the statement handlers; cleared by limparDocumento at every
// new-session reset.
extern Documento documentoAtual;

