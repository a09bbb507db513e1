// The interactive routines of sets: picking points of a set, the set
// attribute dialog and the set toolbar's dialogs.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/angulos.h"
#include "kernel/geometry/conjuntos.h"
#include "statements/geometry/entrada_pontos.h"
#include "kernel/geometry/formatacao.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/geometry/elementos.h"
#include "statements/geometry/instrucao_conjunto.h"
#include "language/linha.h"
#include "vocabulary/celulas_palavras.h"
#include "language/interpretador.h"
#include "language/intervalos.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "vocabulary/palavras_chave.h"
#include "language/parametros.h"
#include "model/documento.h"
#include "model/vistas.h"
#include "texts/codigo_mensagem.h"
#include "language/leitura_valores.h"

namespace servicosConjuntos {
// The three hooks start out empty, and the code below tests each one before calling it, so the
// routines also run where no sketch or dialog is connected.
std::function<void(const std::vector<Elemento>&)> mostrarMarcas;
std::function<bool(Elemento&)> pedirPonto;
std::function<std::string()> pedirConjunto;
}  // namespace servicosConjuntos

namespace {

// The stored set a name (CONJ5) names, or null: the number comes from text.
const ConjuntoPontos* conjuntoDoNome(const std::string& nome, int32_t& numero) {
    // The name is compared in upper case but the number is read from the original text after the
    // word: CONJ5 leaves "5", which gives numero = 5.
    const std::string& palavra = palavraChave(kw::ELEM_CONJ);
    numero = 0;
    if (palavra.empty() || maiusculasIdentificador(nome).rfind(palavra, 0) != 0) return nullptr;
    numero = lerInteiroInicial(nome.substr(palavra.size()));
    // The table is indexed by the set number itself, with no minus one, so numbers below 1 must be
    // turned away before the access. When null is returned here, numero still holds the number
    // that was read.
    if (!existeConjunto(numero) || numero < 1) return nullptr;
    return &documentoAtual.tabelaConjuntos[static_cast<size_t>(numero)];
}

// Does nothing when no hook is installed; an empty list is what selecionarConjunto passes when
// picking ends.
void mostrar(const std::vector<Elemento>& marcas) {
    if (servicosConjuntos::mostrarMarcas) servicosConjuntos::mostrarMarcas(marcas);
}

}  // namespace

// Picks points until pedirPonto is missing or returns false. The text in lista is both input and
// result: each pick adds the nearest point's reference or, if it is already there, takes it out.
// Leaving the loop keeps what was picked up to then.
void selecionarConjunto(const std::string& nomeConjunto, std::string& lista) {
    int32_t numero = 0;
    while (true) {
        // The set is read again at every pick: nothing may have changed it,
        // but a reference is never trusted to index it.
        const ConjuntoPontos* conjunto = conjuntoDoNome(nomeConjunto, numero);
        std::vector<Elemento> marcas;
        if (conjunto != nullptr) {
            // Worked out again on every round, so the marks follow the scale that view 0 has at
            // that moment.
            const double raio = 5 * static_cast<double>(vistas[0].escala);
            for (size_t p = lista.find("(e"); p != std::string::npos; p = lista.find("(e", p + 2)) {
                // Point numbers in the text count from 1 while the vector counts from 0, so "(e3,"
                // marks pontos[2]. A number outside the set gets no mark, but its text stays in
                // lista.
                const int32_t k = lerInteiroInicial(lista.substr(p + 2));
                if (k < 1 || k > conjunto->numPontos || static_cast<size_t>(k) > conjunto->pontos.size()) continue;
                // The mark is a copy of the point turned into a full circle, which leaves the
                // stored set unchanged.
                Elemento marca = conjunto->pontos[static_cast<size_t>(k - 1)];
                marca.tipo = tipoCirculo;
                marca.raio = raio;
                marca.inicio = 0;
                marca.fim = doisPiSistema;
                marcas.push_back(marca);
            }
        }
        mostrar(marcas);
        Elemento escolhido;
        // The marks are taken down before leaving, whether the picking was ended or there was no
        // hook to ask for a point.
        if (!servicosConjuntos::pedirPonto || !servicosConjuntos::pedirPonto(escolhido)) {
            mostrar({});
            return;
        }
        // With no points the pick is ignored and another is asked for; this also protects the
        // access to pontos[0] below.
        if (conjunto == nullptr || conjunto->numPontos < 1 || conjunto->pontos.empty()) continue;
        // Finds the nearest point with no limit on distance, so a pick far from the set still
        // selects one. The strict comparison keeps the lower index when two points are equally
        // near.
        size_t maisPerto = 0;
        double menor = calcularDistanciaEntrePontos(conjunto->pontos[0], escolhido);
        const size_t total = std::min(static_cast<size_t>(conjunto->numPontos), conjunto->pontos.size());
        for (size_t i = 1; i < total; ++i) {
            const double d = calcularDistanciaEntrePontos(conjunto->pontos[i], escolhido);
            if (d < menor) menor = d, maisPerto = i;
        }
        // The reference is read back from the global referenciaSelecionada right after this call,
        // and copied because the global is cleared at the end of the round.
        registrarSelecao(conjunto->pontos[maisPerto], conjunto->pontos[maisPerto].nome);
        const std::string referencia = referenciaSelecionada;
        // An empty name has to be excluded because find("") succeeds on every string. With lista
        // "(e2,CONJ5)(e7,CONJ5)", picking point 2 again leaves "(e7,CONJ5)", while picking point 4
        // appends "(e4,CONJ5)".
        if (!nomeConjunto.empty() && referencia.find(nomeConjunto) != std::string::npos) {
            const size_t p = lista.find(referencia);
            if (p != std::string::npos) lista.erase(p, referencia.size());
            else lista += referencia;
        }
        referenciaSelecionada.clear();
    }
}

// Fills the attribute dialog from the stored set, then writes the answers as one statement and
// stores it. An empty name is asked for through pedirConjunto; if the name matches no set, the
// dialog still opens with just the name and the default base.
void editarAtributosConjunto(const std::string& nomeConjunto) {
    std::string nome = nomeConjunto;
    if (nome.empty() && servicosConjuntos::pedirConjunto) nome = servicosConjuntos::pedirConjunto();
    std::vector<std::string> respostas(8);
    respostas[1] = nome;
    // The base row starts at minus the plate thickness, so a thickness of 8 shows -8; a non-zero
    // zBase in the stored set replaces it below.
    const double espessura = servicosConjuntos::espessuraChapa ? servicosConjuntos::espessuraChapa() : 0;
    respostas[4] = formatarComprimento(-espessura, 3);
    int32_t numero = 0;
    if (const ConjuntoPontos* c = conjuntoDoNome(nome, numero)) {
        // A stored zero leaves the row as it was, so an unset attribute does not appear as a typed
        // 0.
        auto preencher = [&respostas](size_t indice, double valor) {
            if (valor != 0) respostas[indice] = formatarComprimento(valor, 3);
        };
        preencher(2, c->zTopo);
        preencher(3, c->zRebaixo);
        preencher(4, c->zBase);
        // The set stores radii but the dialog shows diameters: a hole radius of 4.5 appears as 9.
        preencher(6, 2 * c->raioFuro);
        preencher(7, 2 * c->raioRebaixo);
    }
    // If the dialog is not accepted, no statement is written and only the selected reference is
    // cleared.
    if (pedirParametros("ATRCNJ", respostas)) {
        std::string texto = palavraChave(kw::ATR) + ", " + respostas[1];
        // Answer, keyword, and whether only a non-zero value is written.
        const struct {
            // Index into respostas; the order of the table is also the order of the words in the
            // statement.
            size_t resposta;
            kw::Celula palavra;
            bool soDiferenteDeZero;
        } partes[] = {{2, kw::ZTOPO, false}, {3, kw::ZREB, true},     {4, kw::ZBASE, false},
                      {5, kw::PFATR_COR, false}, {6, kw::PFATR_D, false}, {7, kw::DREB, true}};
        for (const auto& parte : partes) {
            const std::string& valor = respostas[parte.resposta];
            // An empty answer is never written. The zero test is on the evaluated number, so with
            // 0 in rows 2 and 3 the statement gets the first word with its 0 and leaves the second
            // out.
            const bool escrever =
                !valor.empty() && (!parte.soDiferenteDeZero || avaliarNumero(valor) != 0);
            if (escrever) texto += ", " + palavraChave(parte.palavra) + valor;
        }
        executarLinha(texto, ModoLinha::gravar);
    }
    referenciaSelecionada.clear();
}

// Holds whether answer 10 was filled in when a set was last stored from the bar. The next bar
// dialog starts with that row ticked again; editing an existing line neither reads nor changes it.
bool atributoConjuntoLembrado = false;

namespace {

// The generators of the set toolbar: button, dialog table and the answer of
// its "Remove points" row (0 when it has none).
struct GeradorConjunto {
    kw::Celula palavra;
    const char* botao;
    const char* secao;
    // Index into the answers. The value 0 can mean "no such row" because answer 0 is the set's
    // name when a line is edited.
    size_t respostaRemover;
};
// Searched by keyword in geradorDe and gerarConjuntoPorComando, and by button in
// executarBotaoConjunto. Button "r12" has no entry because it opens the attribute dialog instead
// of a generator.
constexpr GeradorConjunto geradoresConjunto[] = {
    {kw::LINEAR, "r1", "CNJLIN", 5},  {kw::DLIN, "r2", "CNJDLIN", 5},        {kw::ELIN, "r3", "CNJELIN", 4},
    {kw::DMAX, "r13", "CNJDMAX", 4},  {kw::CIRC, "r4", "CNJCIR", 7},         {kw::RETANG, "r5", "CNJRET", 5},
    {kw::MATRIZ, "r6", "CNJMAT", 8},  {kw::CONJ_SOMA, "r7", "CNJSUM", 0},   {kw::COMB, "r8", "CNJAPL", 0},
    {kw::CONJ_REP, "r9", "CNJREP", 0}, {kw::CONJ_ESP, "r10", "CNJESP", 0}, {kw::SELCONJ_SETOR, "r11", "CNJSETOR", 5},
};

constexpr CodigoMensagem mensagemNaoHabilitada{37};
constexpr CodigoMensagem erroAnguloEIncrementoNulos{45};

// The separator is added only once there is some text, so {"", "b"} gives "b", whereas {"b", ""}
// gives "b, ". Callers leave out optional parts rather than pass them empty.
std::string juntar(const std::vector<std::string>& partes) {
    std::string texto;
    for (const std::string& p : partes) texto += (texto.empty() ? "" : ", ") + p;
    return texto;
}

// The generator's text after "CONJn = " from the answers `a`; "" when the
// answers leave the statement undefined (a circle of points with neither an
// end angle nor an increment).
std::string comporGerador(kw::Celula g, const std::vector<std::string>& a) {
    // Joins keyword and answer without a space, the form palavraDe takes apart again when the line
    // is edited. An empty answer leaves the bare keyword.
    const auto kwv = [&a](kw::Celula c, size_t k) { return palavraChave(c) + a[k]; };
    std::vector<std::string> p{palavraChave(g)};
    switch (g) {
        case kw::LINEAR:
        case kw::DLIN:
            p.insert(p.end(), {a[1], kwv(kw::MOVCONJ_NP, 2)});
            if (!a[4].empty()) p.push_back(kwv(kw::PARCONJ_A, 3));
            p.push_back(kwv(kw::DIST, 4));
            break;
        case kw::ELIN:
            p.insert(p.end(), {a[1], a[2], kwv(kw::MOVCONJ_NP, 3)});
            break;
        case kw::DMAX:
            p.insert(p.end(), {a[1], a[2], kwv(kw::SELCONJ_D, 3)});
            break;
        case kw::CIRC:
            p.insert(p.end(), {a[1], kwv(kw::MOVCONJ_NP, 2), kwv(kw::PARCONJ_AI, 3)});
            // The increment takes precedence over the end angle: with answer 4 = 180 and answer 5
            // = 30, only the 30 is written. With both empty, the "" makes gerarConjunto report an
            // error and reopen the dialog.
            if (!a[5].empty()) p.push_back(kwv(kw::PARCONJ_IA, 5));
            else if (!a[4].empty()) p.push_back(kwv(kw::PARCONJ_AF, 4));
            else return "";
            p.push_back(kwv(kw::PARCONJ_R, 6));
            break;
        case kw::RETANG:
            p.push_back(a[1]);
            if (!a[3].empty()) p.push_back(kwv(kw::PARCONJ_A, 2));
            p.insert(p.end(), {kwv(kw::BASE, 3), kwv(kw::MATRIZ_ALT, 4)});
            break;
        case kw::MATRIZ:
            p.insert(p.end(), {a[1], kwv(kw::NPB, 2), kwv(kw::DB, 3), kwv(kw::ANGB, 4), kwv(kw::NPA, 5),
                               kwv(kw::MATRIZ_DA, 6), kwv(kw::ANGA, 7)});
            break;
        case kw::CONJ_SOMA:
            p.push_back(a[1]);
            break;
        case kw::COMB:
            p.insert(p.end(), {a[1], a[2]});
            if (!a[3].empty()) p.push_back(a[3]);
            break;
        case kw::CONJ_REP:
            // The repeat number belongs to the generator word, separated by a space and not a
            // comma; gerarConjuntoPorComando splits it off at that space.
            if (!a[1].empty()) p[0] += " " + a[1];
            p.push_back(a[2]);
            if (!a[3].empty()) p.push_back(kwv(kw::PARCONJ_A, 3));
            p.push_back(a[4]);
            // These increments are left out when empty or exactly "0". The comparison is on text,
            // so "0.0" would still be written.
            for (const auto& [c, k] : {std::pair{kw::PARCONJ_IA, size_t{5}}, {kw::IX, size_t{6}}, {kw::IY, size_t{7}}})
                if (!a[k].empty() && a[k] != "0") p.push_back(kwv(c, k));
            if (!a[11].empty()) p.push_back(kwv(kw::PR, 11));
            break;
        case kw::CONJ_ESP:
            p.push_back(a[1]);
            // Answers 2 and 3 are ticks: just their being filled in counts. Both together are
            // written as one combined word instead of two.
            if (!a[2].empty() && !a[3].empty()) p.push_back(palavraChave(kw::EXY));
            else if (!a[2].empty()) p.push_back(palavraChave(kw::MOVCONJ_EX));
            else if (!a[3].empty()) p.push_back(palavraChave(kw::MOVCONJ_EY));
            if (!a[4].empty()) p.push_back(a[4]);
            break;
        case kw::SELCONJ_SETOR:
            p.insert(p.end(), {a[1], a[2], kwv(kw::PARCONJ_R, 3), kwv(kw::MOVCONJ_NP, 4)});
            break;
        default:
            return "";
    }
    return juntar(p);
}

}  // namespace

namespace {

// "Sort by diameter": the picked circle centres ("(pc,C3)") of whole circles
// of one diameter go into one set each, stored with SEPC; what remains goes
// into one set of its own.
void somarPorDiametro(const std::string& lista) {
    // The parts are changed in place: one that has been dealt with is emptied, and whatever still
    // has text at the end forms the remaining set.
    std::vector<std::string> partes;
    std::string separadores;
    separarPartesLinha(lista, partes, separadores);
    for (std::string& p : partes) p = aparar(p);
    const auto centro = [](const std::string& parte) {
        std::string t = parte;
        removerEspacos(t);
        return maiusculas(t).rfind("(PC,", 0) == 0;
    };
    const auto circulo = [](const std::string& parte) {
        std::string t = parte;
        removerEspacos(t);
        // In "(pc,C3)" without spaces the number starts at index 5, giving 3. The min keeps substr
        // from throwing when the part is shorter than that.
        return obterElementoPLC(tipoCirculo, lerInteiroInicial(t.substr(std::min<size_t>(5, t.size()))), false);
    };
    // Must be called afresh for every statement, after the previous one has been stored; a name
    // taken once in advance would give all the groups the same number.
    const auto nomeLivre = [] { return palavraChave(kw::ELEM_CONJ) + std::to_string(obterPrimeiroConjuntoLivre()); };
    const std::string soma = palavraChave(kw::CONJ_SOMA);
    // The first whole circle of a radius opens its group; every later centre
    // of that radius joins it when its circle is whole and leaves the list
    // either way. Groups are stored in the order they were opened.
    std::vector<std::vector<std::string>> grupos;
    // Maps a radius to its index in grupos. The key is the exact value without its sign, so radii
    // 5, 8 and -5 give two groups: the first and third circles, then the second.
    std::map<double, size_t> grupoDoRaio;
    for (std::string& parte : partes) {
        if (parte.empty() || !centro(parte)) continue;
        const Elemento c = circulo(parte);
        if (c.numero != 0) {
            const double raio = std::fabs(c.raio);
            const auto achado = grupoDoRaio.find(raio);
            if (achado != grupoDoRaio.end()) {
                if (circuloInteiro(c)) grupos[achado->second].push_back(parte);
            } else if (circuloInteiro(c)) {
                grupoDoRaio.emplace(raio, grupos.size());
                grupos.push_back({parte});
            }
        }
        // Runs for every centre, including one whose element was not found or is not a whole
        // circle, so none of them reaches the remaining set.
        parte.clear();
    }
    for (const std::vector<std::string>& grupo : grupos)
        executarLinha(nomeLivre() + " = " + soma + ", " + juntar(grupo) + ", " + palavraChave(kw::SEPC), ModoLinha::gravar);
    std::vector<std::string> resto;
    for (const std::string& p : partes)
        if (!p.empty()) resto.push_back(p);
    // When every part was a centre there is nothing left, and no empty set is created.
    if (!resto.empty()) executarLinha(nomeLivre() + " = " + soma + ", " + juntar(resto), ModoLinha::gravar);
}

// Returns a pointer into the constant table, valid for the whole run, or null when the keyword is
// not a generator of the toolbar.
const GeradorConjunto* geradorDe(int32_t gerador) {
    for (const GeradorConjunto& candidato : geradoresConjunto)
        if (candidato.palavra == gerador) return &candidato;
    return nullptr;
}

// What a stored set line gives its dialog beyond the answers: the points
// left out, shown as already picked; the reference point made from the
// line's X and Y words with those words as written, so that a point left
// as shown keeps its words; and the words the dialog does not show, written
// back after the statement it composes.
struct EdicaoConjunto {
    // References joined without separators, such as "(e2,CONJ5)(e4,CONJ5)", the form
    // selecionarConjunto reads and extends.
    std::string listaInicial;
    // For a line with only X10, the shown text is "(10, 0)" and the written text is "X10".
    std::string pontoMostrado, pontoEscrito;
    // Each kept word brings its own leading ", ", so the text can be appended directly to the
    // statement.
    std::string mantidas;
};

// The dialog of generator `g` until its statement runs: from the bar
// (`daBarra`) stored under a new set's number; when editing named by answer
// 0, run without being stored and handed back in `instrucao`, with what the
// stored line gives beyond its answers (`edicao`).
int32_t gerarConjunto(const GeradorConjunto& g, std::vector<std::string>& respostas, bool daBarra,
                      const EdicaoConjunto& edicao, std::string& instrucao) {
    // The answers are read at fixed indices, up to 11 in this code, so a shorter vector from the
    // caller is extended first.
    if (respostas.size() < 21) respostas.resize(21);
    if (daBarra && atributoConjuntoLembrado) respostas[10] = "#";
    const kw::Celula palavra = g.palavra;
    // Generators placed about one reference point start at the origin when none was given; REP has
    // its point in row 2, hence the separate test below.
    if (respostas[1].empty() && (palavra == kw::LINEAR || palavra == kw::DLIN || palavra == kw::CIRC ||
                                 palavra == kw::RETANG || palavra == kw::MATRIZ))
        respostas[1] = "(0, 0)";
    if (respostas[2].empty() && palavra == kw::CONJ_REP) respostas[2] = "(0, 0)";
    // The name is fixed before the loop, so reopening the dialog after an error keeps the same set
    // number.
    const std::string nome =
        daBarra ? palavraChave(kw::ELEM_CONJ) + std::to_string(obterPrimeiroConjuntoLivre()) : respostas[0];
    while (true) {
        // Returns 0 when the dialog is not accepted and -1 once the statement has run. The two sum
        // selections below also return 0, since they run their own statements and leave instrucao
        // untouched.
        if (!pedirParametros(g.secao, respostas)) return 0;
        if (daBarra && palavra == kw::CONJ_SOMA && !respostas[3].empty()) {
            // A selection by diameter is a statement of its own.
            executarLinha(nome + " = " + palavraChave(kw::CONJ_SOMA) + ", " + palavraChave(kw::SELCONJ_D) + respostas[3], ModoLinha::gravar);
            return 0;
        }
        // Reached only when answer 3 is empty, so a typed diameter takes precedence over sorting
        // the picked centres.
        if (daBarra && palavra == kw::CONJ_SOMA && !respostas[2].empty()) {
            somarPorDiametro(respostas[1]);
            return 0;
        }
        // The replacement is made in a copy, so that a dialog reopened after an error still shows
        // the point and not the X and Y words.
        std::vector<std::string> compostas = respostas;
        // The point goes back to its words only if it was left as shown: "(10, 0)" becomes X10
        // again, while "(12, 0)" is written as typed.
        if (!edicao.pontoMostrado.empty() && aparar(compostas[1]) == edicao.pontoMostrado)
            compostas[1] = edicao.pontoEscrito;
        const std::string texto = comporGerador(palavra, compostas);
        if (texto.empty()) {
            reportarErro(erroAnguloEIncrementoNulos, palavraChave(palavra), "", "", true);
            continue;
        }
        // Rebuilt on every round, so the removed points added in a failed attempt do not build up.
        instrucao = nome + " = " + texto + edicao.mantidas;
        const bool remover = g.respostaRemover != 0 && !respostas[g.respostaRemover].empty();
        if (remover && !servicosConjuntos::pedirPonto) {
            // Without picks on the sketch no point could be left out: the
            // set is not stored as if some had been.
            reportarErro(mensagemNaoHabilitada, palavraChave(kw::TIRA), "", "", true);
            continue;
        }
        // The statement is run once without storing it so that the set exists and its points can
        // be picked. If this run fails, picking is skipped and the run below decides whether the
        // dialog reopens.
        if (remover && executarLinha(instrucao, ModoLinha::executar) == 0) {
            std::string lista = edicao.listaInicial;
            selecionarConjunto(nome, lista);
            std::vector<std::string> numeros;
            // Cuts out the digits between "(e" and the comma: in "(e12,CONJ5)" the comma is at
            // index 4, so two characters are taken from index 2, giving "12".
            for (size_t p = lista.find("(e"); p != std::string::npos; p = lista.find("(e", p + 2))
                numeros.push_back(lista.substr(p + 2, lista.find(',', p) - p - 2));
            if (!numeros.empty()) {
                // Picks 2 and 4 become the word followed by "2, 4". The reader splits this at the
                // comma, which is why it treats a bare number after the word as one more removed
                // point.
                instrucao += ", " + palavraChave(kw::TIRA) + " " + juntar(numeros);
                normalizarLinha(instrucao);
            }
        }
        // Any result other than 0 reopens the dialog with the answers still filled in.
        if (executarLinha(instrucao, daBarra ? ModoLinha::gravar : ModoLinha::executar) != 0) continue;
        if (daBarra) {
            // Done only after the set has been stored, because the attribute dialog looks the set
            // up by name to fill its rows.
            atributoConjuntoLembrado = !respostas[10].empty();
            if (atributoConjuntoLembrado) editarAtributosConjunto(nome);
        }
        return -1;
    }
}

}  // namespace

int32_t gerarConjuntoPontos(int32_t gerador, std::vector<std::string>& respostas) {
    const GeradorConjunto* g = geradorDe(gerador);
    if (g == nullptr) return 0;
    std::string instrucao;
    // The composed text is dropped here because a statement from the bar is stored by
    // gerarConjunto itself. The caller's respostas keep what was entered.
    return gerarConjunto(*g, respostas, true, EdicaoConjunto{}, instrucao);
}

// Takes a written set line apart into dialog answers, the reverse of comporGerador, and lets
// gerarConjunto compose it again into novo. Returns 1, with novo untouched, when the line has
// fewer than two parts or its second part is not a known generator. The row numbers here and in
// comporGerador must be changed together.
int32_t gerarConjuntoPorComando(const std::string& texto, std::string& novo) {
    std::vector<std::string> partes;
    std::string separadores;
    separarPartesLinha(texto, partes, separadores);
    if (partes.size() < 2) return 1;
    for (std::string& p : partes) p = aparar(p);
    // The generator, and REP's repeat number written after it.
    std::string geradorTexto = partes[1], numeroRep;
    if (const size_t b = geradorTexto.find(' '); b != std::string::npos) {
        numeroRep = aparar(geradorTexto.substr(b + 1));
        geradorTexto = geradorTexto.substr(0, b);
    }
    const GeradorConjunto* g = nullptr;
    for (const GeradorConjunto& candidato : geradoresConjunto)
        if (ehPalavraChave(maiusculas(geradorTexto), candidato.palavra)) g = &candidato;
    if (g == nullptr) return 1;
    std::vector<std::string> a(21);
    a[0] = partes[0];
    const kw::Celula gerador = g->palavra;
    if (gerador == kw::CONJ_REP) a[1] = numeroRep;
    // A part's keyword (its leading letters) and the text after it.
    const auto palavraDe = [](const std::string& parte) {
        // "NP4" gives "NP" and "(0, 0)" gives "". The length of this word is also used to cut off
        // the value, which leaves "4" in the first case. The cast is needed because isalpha is
        // undefined for negative char values.
        size_t n = 0;
        while (n < parte.size() && (std::isalpha(static_cast<unsigned char>(parte[n])) || parte[n] == '_')) ++n;
        return maiusculas(parte.substr(0, n));
    };
    // The test for an empty word keeps a part without letters from matching a keyword whose text
    // is empty.
    const auto eh = [](const std::string& p, kw::Celula c) { return !p.empty() && p == palavraChave(c); };
    EdicaoConjunto edicao;
    std::vector<std::string> pontos, outros;
    std::string x, y;
    // The generators placed about one reference point, which X and Y give
    // as well as a point.
    const bool referenciaXY = gerador == kw::LINEAR || gerador == kw::DLIN || gerador == kw::CIRC ||
                              gerador == kw::RETANG || gerador == kw::MATRIZ;
    // True while the parts belong to the list of removed points; it ends at the first part that
    // has a word of its own or opens a parenthesis.
    bool removendo = false;
    for (size_t k = 2; k < partes.size(); ++k) {
        const std::string& parte = partes[k];
        if (parte.empty()) continue;
        const std::string p = palavraDe(parte);
        const std::string valor = aparar(parte.substr(p.size()));
        if (eh(p, kw::TIRA) || (removendo && p.empty() && parte[0] != '(')) {
            // The points left out, shown as already picked.
            removendo = true;
            // For set CONJ5, the word with 2 followed by a bare 4 builds "(e2,CONJ5)(e4,CONJ5)".
            // The row is then ticked so that accepting the dialog leads back to the picking with
            // these points marked.
            edicao.listaInicial += "(e" + valor + "," + a[0] + ")";
            if (g->respostaRemover != 0) a[g->respostaRemover] = "#";
            continue;
        }
        removendo = false;
        const bool ponto = p == palavraChave(kw::ELEM_P) || (p.empty() && parte[0] == '(');
        if (ponto) {
            pontos.push_back(parte);
            continue;
        }
        // Only the first X, and likewise the first Y, is taken as the reference; a repeated one
        // falls through to the switch, matches no row and is kept as written.
        if (referenciaXY && eh(p, kw::PARCONJ_X) && x.empty()) {
            x = parte;
            continue;
        }
        if (referenciaXY && eh(p, kw::PARCONJ_Y) && y.empty()) {
            y = parte;
            continue;
        }
        // Stays true for the sums and combinations, whose parts are collected elsewhere; false
        // sends the part to mantidas, so that editing does not lose it.
        bool lida = true;
        // Stores the value under the first keyword that matches. If a word appears twice in the
        // line, the later value replaces the earlier one.
        const auto por = [&](std::initializer_list<std::pair<kw::Celula, size_t>> tabela) {
            for (const auto& [c, i] : tabela)
                if (eh(p, c)) {
                    a[i] = valor;
                    return true;
                }
            return false;
        };
        switch (gerador) {
            case kw::CIRC:
                lida = por({{kw::MOVCONJ_NP, 2}, {kw::PARCONJ_AI, 3}, {kw::PARCONJ_AF, 4}, {kw::PARCONJ_IA, 5}, {kw::PARCONJ_R, 6}});
                break;
            case kw::LINEAR:
            case kw::DLIN:
                lida = por({{kw::MOVCONJ_NP, 2}, {kw::PARCONJ_A, 3}});
                // Only the first distance goes to the row; with answer 4 already filled, a further
                // one is kept as an extra word.
                if (!lida && eh(p, kw::DIST) && a[4].empty()) {
                    a[4] = valor;
                    lida = true;
                }
                break;
            case kw::ELIN:
            case kw::DMAX:
                // Both words share row 3, since each of these generators composes just one of
                // them: ELIN the count and DMAX the distance.
                lida = por({{kw::MOVCONJ_NP, 3}, {kw::SELCONJ_D, 3}});
                break;
            case kw::RETANG:
                lida = por({{kw::PARCONJ_A, 2}, {kw::BASE, 3}, {kw::MATRIZ_ALT, 4}});
                break;
            case kw::MATRIZ:
                lida = por({{kw::NPB, 2}, {kw::DB, 3}, {kw::ANGB, 4}, {kw::NPA, 5}, {kw::MATRIZ_DA, 6}, {kw::ANGA, 7}});
                break;
            case kw::CONJ_REP:
                // Stored as the whole part, word included, because comporGerador writes answer 4
                // back without adding a keyword.
                if (eh(p, kw::PARCONJ_CONJ) || eh(p, kw::ELEM_CONJ)) a[4] = parte;
                else lida = por({{kw::PARCONJ_A, 3}, {kw::PARCONJ_IA, 5}, {kw::IX, 6}, {kw::IY, 7}, {kw::PR, 11}});
                break;
            case kw::CONJ_ESP:
                if (eh(p, kw::PARCONJ_CONJ) || eh(p, kw::ELEM_CONJ)) a[1] = parte;
                else if (eh(p, kw::MOVCONJ_EX)) a[2] = "#";
                else if (eh(p, kw::MOVCONJ_EY)) a[3] = "#";
                else if (eh(p, kw::ELEM_L)) a[4] = parte;
                else lida = false;
                break;
            case kw::SELCONJ_SETOR:
                lida = por({{kw::PARCONJ_R, 3}, {kw::MOVCONJ_NP, 4}});
                break;
            case kw::COMB:
                outros.push_back(parte);
                break;
            default:
                break;
        }
        if (!lida) edicao.mantidas += ", " + parte;
    }
    if (!x.empty() || !y.empty()) {
        if (pontos.empty()) {
            // The reference the X and Y words give (each 0 when not written)
            // shows in the point row.
            const auto valorDe = [&](const std::string& parte) {
                return parte.empty() ? std::string("0") : aparar(parte.substr(palavraDe(parte).size()));
            };
            edicao.pontoMostrado = "(" + valorDe(x) + ", " + valorDe(y) + ")";
            // Only the words that were present are written back, so a line without Y does not gain
            // one unless the point is edited.
            edicao.pontoEscrito = x.empty() ? y : y.empty() ? x : x + ", " + y;
            pontos.push_back(edicao.pontoMostrado);
        } else {
            // A written point already fills the row, so the X and Y words are carried along
            // unchanged after the statement.
            for (const std::string* parte : {&x, &y})
                if (!parte->empty()) edicao.mantidas += ", " + *parte;
        }
    }
    switch (gerador) {
        case kw::CONJ_SOMA: {
            // Every part, in its written order.
            std::vector<std::string> todas;
            for (size_t k = 2; k < partes.size(); ++k)
                if (!partes[k].empty()) todas.push_back(partes[k]);
            a[1] = juntar(todas);
            break;
        }
        case kw::COMB:
            if (!pontos.empty()) a[3] = pontos[0];
            if (!outros.empty()) a[1] = outros[0];
            if (outros.size() > 1) a[2] = outros[1];
            break;
        case kw::CONJ_REP:
            // A repetition can have several points, and they share one row: "(0, 0)" and "(50, 0)"
            // become "(0, 0), (50, 0)".
            a[2] = juntar(pontos);
            break;
        default:
            if (!pontos.empty()) a[1] = pontos[0];
            // Only these three generators have a second point row; in the others answer 2 holds a
            // different value, which a point would overwrite.
            if (pontos.size() > 1 && (gerador == kw::ELIN || gerador == kw::DMAX || gerador == kw::SELCONJ_SETOR))
                a[2] = pontos[1];
            break;
    }
    // The set keeps its own name from answer 0 and the statement is run without being stored; the
    // caller receives the text in novo.
    return gerarConjunto(*g, a, false, edicao, novo);
}

void executarBotaoConjunto(const std::string& chave) {
    // Handled ahead of the table; the empty name makes the attribute dialog ask which set is
    // meant.
    if (chave == "r12") {
        editarAtributosConjunto("");
        return;
    }
    for (const GeradorConjunto& g : geradoresConjunto) {
        if (chave != g.botao) continue;
        // Every press starts with blank answers, so nothing carries over from the previous dialog
        // except the remembered attribute tick. A key that matches no button does nothing.
        std::vector<std::string> respostas(21);
        gerarConjuntoPontos(g.palavra, respostas);
        return;
    }
}
