// The catalogued profiles: the CPF statement composed from a shape's
// parameter table, and its run, which builds the shape's outline at the origin
// through ordinary statements executed without storing them.
#include "statements/nesting/perfil_catalogado.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "kernel/geometry/elementos.h"
#include "kernel/geometry/formatacao.h"
#include "kernel/profiles/perfis.h"
#include "language/despacho.h"
#include "language/interpretador.h"
#include "language/parametros.h"
#include "language/servicos_janelas.h"
#include "model/elemento.h"
#include "model/parametros_sistema.h"
#include "statements/technology/mensagens_tecnologia.h"
#include "texts/erros.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "vocabulary/palavras_tecnologia.h"
#include "texts/codigo_mensagem.h"

std::string resultadoPerfilCatalogado;

namespace {

// The words of the CPF statement: their slots in the group of the CPF word.
enum PalavraCPF : int32_t {
    pCPF = 1, pPFRET = 2, pOBL = 3, pELIP = 4, pPOLIG = 5, pB = 6, pH = 7, pA = 8, pR = 9, pCH = 10, pD = 11,
    pAB = 12, pNL = 13, pREPX = 14, pREPY = 15, pOFF = 16, pP = 17, pPOS = 18, pEXECPOS = 19, pL = 20, pCC = 21,
    pCIR = 22, pDI = 23, pLUG = 24, pALTB = 25, pSUPORT = 26, pTOPO = 27, pALTR = 28, pSLOT = 29, pALREB = 30,
    pLAREB = 31, ultimaPalavraCPF = 31
};

std::string w(int32_t codigo) { return obterPalavraTecnologia(kwt::noGrupoDe(kwt::CPF, codigo)); }

// The shape boxes of the picker: the parameter table each asks with and the
// shape word it writes.
struct FormaCatalogada {
    const char* tabela;
    int32_t palavra;
};
constexpr std::array<FormaCatalogada, quantidadeFormasCatalogadas> formas = {{
    {"REPRET", pPFRET},
    {"REPOBL", pOBL},
    {"REPPOLIG", pPOLIG},
    {"REPPFCIR", pCIR},
    {"REPLUG", pLUG},
    {"REPSUP", pSUPORT},
    {"REPSLOT", pSLOT},
    {"REPSLOTrd", pSLOT},
    {"REPSLOTsr", pSLOT},
    {"REPLUGsf", pLUG},
}};

// A value as the generated statements write it: a blank before a value that
// is not negative, a minus sign before a negative one, a point as decimal
// separator.
std::string num(double valor) { return (valor >= 0 ? " " : "") + formatarNumero(valor, "...9.."); }

// A length as the generated statements write it: in the unit the program is
// in, since the statements read it in that unit again.
std::string comp(double valor) { return num(valor / parametrosSistema.fatorUnidade); }

// ---- Composing the statement from the dialog's answers

const std::string& campo(const std::vector<std::string>& r, size_t n) {
    static const std::string vazio;
    return n < r.size() ? r[n] : vazio;
}

}  // namespace

std::string tabelaPerfilCatalogado(int32_t indice) {
    if (indice < 0 || indice >= static_cast<int32_t>(formas.size())) return std::string();
    return formas[static_cast<size_t>(indice)].tabela;
}

std::string palavraPerfilCatalogado(int32_t indice) {
    if (indice < 0 || indice >= static_cast<int32_t>(formas.size())) return std::string();
    return w(formas[static_cast<size_t>(indice)].palavra);
}

std::string comporInstrucaoPerfilCatalogado(int32_t indice, const std::vector<std::string>& r) {
    if (indice < 0 || indice >= static_cast<int32_t>(formas.size())) return std::string();
    const auto f = [&r](size_t n) -> const std::string& { return campo(r, n); };
    const auto valor = [&r](size_t n) { return lerValorDecimal(campo(r, n)); };
    std::string t = w(pCPF) + " = " + w(formas[static_cast<size_t>(indice)].palavra);
    const auto item = [&t](int32_t palavra, const std::string& resposta) { t += ", " + w(palavra) + resposta; };
    const auto itemSeDado = [&](int32_t palavra, size_t n) {
        if (!f(n).empty()) item(palavra, f(n));
    };
    const auto angulo = [&](size_t n) { item(pA, f(n).empty() ? "0" : f(n)); };
    switch (indice) {
        case 0:  // rectangle
            item(pB, f(1));
            item(pH, f(2));
            angulo(3);
            if (!f(4).empty()) item(pR, f(4));
            else itemSeDado(pCH, 5);
            break;
        case 1:  // oblong
            item(pB, f(1));
            item(pD, f(2));
            angulo(3);
            break;
        case 2:  // regular polygon
            if (!f(1).empty()) item(pD, f(1));
            else item(pL, f(2));
            item(pNL, f(3));
            angulo(5);
            itemSeDado(pR, 6);
            if (f(7) == "1") t += ", " + w(pCC);
            break;
        case 3:  // circle or ring
            item(pD, f(1));
            itemSeDado(pDI, 2);
            break;
        case 4:  // lug, with and without its hole
        case 9:
            item(pB, f(1));
            item(pH, f(2));
            item(pR, f(3));
            if (valor(4) > 0) item(pALTB, f(4));
            if (indice == 4) itemSeDado(pD, 5);
            angulo(6);
            break;
        case 5:  // support
            item(pB, f(1));
            item(pH, f(2));
            item(pTOPO, f(3));
            item(pR, f(4));
            if (valor(5) > 0) item(pALTR, f(5));
            else item(pALTR, "0");
            angulo(6);
            break;
        default:  // the three slots
            item(pB, f(1));
            item(pH, f(2));
            item(pTOPO, f(3));
            // The indent's depth keeps only its size: the shape box says
            // whether it goes out of the top or into it.
            if (indice != 8 && !f(4).empty() && valor(5) > 0) {
                const double profundidade = std::fabs(valor(4));
                item(pALREB, num(indice == 6 ? profundidade : -profundidade));
                item(pLAREB, f(5));
            }
            angulo(6);
            break;
    }
    return t;
}

// ---- Running the statement

namespace {

// The dimensions of a CPF statement, lengths in millimetres.
struct MedidasCPF {
    int32_t forma = 0;  // the shape word's code; -1 after a word that is not a CPF word
    double b = 0, h = 0, a = 0, r = 0, ch = 0, d = 0, l = 0, di = 0, altb = 0, topo = 0, altr = 0, alreb = 0,
           lareb = 0;
    int32_t nl = 0;
    bool cc = false;
};

// Runs the generated statements of one shape, naming each new element at the
// moment its statement is composed, and remembers whether any failed.
class Construtor {
public:
    explicit Construtor(std::string instrucao) : instrucao_(std::move(instrucao)) {}

    std::string novaReta() const { return gerarNomeAutomaticoElemento(tipoReta); }
    std::string novoCirculo() const { return gerarNomeAutomaticoElemento(tipoCirculo); }
    std::string novoPerfil() const {
        const std::string nome = gerarNomeAutomaticoElemento(tipoPerfil);
        resultadoPerfilCatalogado += "," + nome;
        return nome;
    }
    // Runs one generated statement; a failure has shown its own message and
    // the shape goes on with its next statement.
    bool executar(const std::string& texto) {
        const bool feito = executarLinhaComposta(texto, ModoLinha::executar) == 0;
        if (!feito && !falhou_) {
            falhou_ = true;
            primeiroErro_ = ultimoErro;
        }
        interpretador.comandoAtual = instrucao_;
        return feito;
    }
    // A construction element: made by its statement, removed at the end.
    void construir(const std::string& nome, const std::string& texto) {
        if (executar(texto)) construidos_.push_back(nome);
    }
    // Removes the construction elements that were made, in the order given
    // (an element whose statement failed was never made).
    void apagar(const std::vector<std::string>& nomes) {
        std::string texto;
        std::vector<std::string> listados;
        for (const std::string& n : nomes) {
            if (std::find(construidos_.begin(), construidos_.end(), n) == construidos_.end()) continue;
            if (std::find(listados.begin(), listados.end(), n) != listados.end()) continue;
            listados.push_back(n);
            texto += "," + n;
        }
        if (texto.empty()) return;
        executar(palavraChave(kw::DEL) + texto);
        // The construction was drawn on the way: outside a run (which
        // draws once at its end) the sketch is drawn again without it.
        if (!linhaCorrente.executandoPrograma && servicosEsboco::redesenhar) servicosEsboco::redesenhar();
    }
    // The statement's failure is the first generated statement's that
    // failed; later lines (the removal) leave its record as it was.
    bool falhou() const {
        if (falhou_) ultimoErro = primeiroErro_;
        return falhou_;
    }

private:
    RegistroErro primeiroErro_;
    std::string instrucao_;
    std::vector<std::string> construidos_;
    bool falhou_ = false;
};

// The outline statement of a profile made of the listed elements.
std::string perfilDeElementos(const std::string& perfil, const std::vector<std::string>& itens) {
    std::string texto = perfil + "," + palavraChave(kw::PFF);
    for (const std::string& i : itens) texto += "," + i;
    return texto;
}

std::string reta(const std::string& nome, const std::string& de, const std::string& ate) {
    return nome + "," + de + "," + ate;
}

// A check of the dimensions: false after cutting message `mensagem`.
bool exigir(bool condicao, CodigoMensagem mensagem, const std::string& instrucao) {
    if (condicao) return true;
    mostrarErroTecnologia(mensagem, "", instrucao);
    return false;
}

constexpr CodigoMensagem faltamParametros = 3, alturaRaio = 200, diametroTopo = 201, furoCabeca = 202, alturaBase = 203,
                larguraRebaixo = 204, alturaRebaixo = 205, erroSintaxeCorte = 1;

void construirRetangulo(const MedidasCPF& m, Construtor& c) {
    std::string t = c.novoPerfil() + ", " + palavraChave(kw::PFRET) + ", " + palavraChave(kw::MEDIDA_B) + comp(m.b) +
                    ", " + palavraChave(kw::MEDIDA_H) + comp(m.h) + ", " + palavraChave(kw::ENT_A) + num(0) +
                    ", (0,0)";
    if (m.r != 0) t += ", " + palavraChave(kw::CIRC_R) + comp(m.r);
    else if (m.ch != 0) t += ", " + palavraChave(kw::PFEL_CH) + comp(m.ch);
    c.executar(t);
}

void construirOblongo(const MedidasCPF& m, Construtor& c) {
    c.executar(c.novoPerfil() + ", " + palavraChave(kw::OBL) + ", " + palavraChave(kw::MEDIDA_B) + comp(m.b) + ", " +
               palavraChave(kw::PFENT_D) + comp(m.d) + ", " + palavraChave(kw::ENT_A) + num(0) + ", (" + num(0) +
               "," + num(0) + ")");
}

void construirPoligono(const MedidasCPF& m, Construtor& c) {
    std::string t = c.novoPerfil() + ", " + palavraChave(kw::POLIG);
    if (m.d != 0) t += ", " + palavraChave(kw::PFENT_D) + comp(m.d);
    else t += ", " + palavraChave(kw::POLIG_L) + comp(m.l);
    t += ", " + palavraChave(kw::MEDIDA_NL) + num(m.nl) + ", (0,0), " + palavraChave(kw::ENT_A) + num(0);
    if (m.r != 0) t += ", " + palavraChave(kw::CIRC_R) + comp(m.r);
    if (m.cc) t += ", " + palavraChave(kw::POLIG_CC);
    c.executar(t);
}

// The ellipse: B across and H high, centred on the origin like the oblong
// and the polygon; both axes must be given.
bool construirElipse(const MedidasCPF& m, Construtor& c, const std::string& instrucao) {
    if (!exigir(m.b > 0 && m.h > 0, faltamParametros, instrucao)) return false;
    c.executar(c.novoPerfil() + ", " + palavraChave(kw::ELIP) + ", " + palavraChave(kw::MEDIDA_B) + comp(m.b) + ", " +
               palavraChave(kw::MEDIDA_H) + comp(m.h) + ", " + palavraChave(kw::ENT_A) + num(0) + ", (0,0)");
    return true;
}

bool construirCirculo(const MedidasCPF& m, Construtor& c, const std::string& instrucao) {
    if (!exigir(m.d > 0, faltamParametros, instrucao)) return false;
    const std::string cir = palavraChave(kw::FORMA_CIR), d = palavraChave(kw::PFENT_D);
    c.executar(c.novoPerfil() + ", " + cir + ", " + d + comp(m.d) + ", (0,0)");
    // An inner diameter as large as the outer one leaves no ring: no hole.
    if (m.di != 0 && m.di < m.d) c.executar(c.novoPerfil() + "," + cir + ", " + d + comp(m.di) + ", (0,0)");
    return true;
}

bool construirOrelha(const MedidasCPF& m, Construtor& c, const std::string& instrucao) {
    if (!exigir(m.b > 0 && m.h > 0 && m.r > 0, faltamParametros, instrucao)) return false;
    if (!exigir(2 * m.r > m.d, furoCabeca, instrucao)) return false;
    if (!exigir(m.altb < m.h, alturaBase, instrucao)) return false;
    const std::string l1 = c.novaReta();
    c.construir(l1, reta(l1, "(0, 0)", "(" + comp(m.b) + ", 0)"));
    const std::string c1 = c.novoCirculo();
    c.construir(c1, c1 + ",(" + comp(m.b / 2) + "," + comp(m.h - m.r) + ")," + palavraChave(kw::CIRC_R) +
               comp(std::fabs(m.r)));
    const std::string a90 = palavraChave(kw::ENT_A) + "90," + palavraChave(kw::PFENT_D);
    std::vector<std::string> apagar;
    if (m.altb > 0) {
        const std::string l2 = c.novaReta();
        c.construir(l2, reta(l2, "(pi," + l1 + ")", a90 + comp(std::fabs(m.altb))));
        const std::string l3 = c.novaReta();
        c.construir(l3, reta(l3, "(pe," + l1 + ")", a90 + comp(std::fabs(m.altb))));
        const std::string l4 = c.novaReta();
        c.construir(l4, reta(l4, "(pe," + l3 + ")", c1));
        const std::string l5 = c.novaReta();
        c.construir(l5, reta(l5, c1, "(pe," + l2 + ")"));
        c.executar(perfilDeElementos(c.novoPerfil(), {l1, l3, l4, c1, l5, "-" + l2}));
        apagar = {l1, l3, l4, c1, l5, l2};
    } else {
        const std::string l2 = c.novaReta();
        c.construir(l2, reta(l2, "(pe," + l1 + ")", c1));
        const std::string l3 = c.novaReta();
        c.construir(l3, reta(l3, c1, "(pi," + l1 + ")"));
        c.executar(perfilDeElementos(c.novoPerfil(), {l1, l2, c1, l3}));
        apagar = {l1, l2, c1, l3};
    }
    if (m.d > 0)
        c.executar(c.novoPerfil() + "," + palavraChave(kw::FORMA_CIR) + ", " + palavraChave(kw::PFENT_D) + comp(m.d) +
                   ",(pc," + c1 + ")");
    c.apagar(apagar);
    return true;
}

bool construirSuporte(const MedidasCPF& m, Construtor& c, const std::string& instrucao) {
    if (!exigir(m.b > 0 && m.h > 0 && m.topo > 0, faltamParametros, instrucao)) return false;
    if (m.r != 0) {
        if (!exigir(2 * std::fabs(m.r) > std::fabs(m.altr), alturaRaio, instrucao)) return false;
        if (!exigir(2 * std::fabs(m.r) < m.topo, diametroTopo, instrucao)) return false;
    }
    const double meio = (m.b - m.topo) / 2;
    const std::string l1 = c.novaReta();
    c.construir(l1, reta(l1, "(0, 0)", "(" + comp(m.b) + ", 0)"));
    const std::string l2 = c.novaReta();
    c.construir(l2, reta(l2, "(" + comp(m.b - meio) + "," + comp(m.h) + ")", "(" + comp(meio) + "," + comp(m.h) + ")"));
    const std::string raio = palavraChave(kw::CIRC_R) + comp(-std::fabs(m.r));
    std::string c1, l3;
    if (m.r != 0 && m.altr > 0) {
        // The notch's centre R above the middle of the top lowered by ALTR
        // (the top runs from right to left, so its parallel at -ALTR lies
        // below it).
        l3 = c.novaReta();
        c.construir(l3, l3 + "," + l2 + "," + palavraChave(kw::PONTO_D) + comp(-m.altr));
        c1 = c.novoCirculo();
        c.construir(c1, c1 + ",(pr,(pm," + l3 + "),(0," + comp(std::fabs(m.r)) + "))," + raio);
    } else if (m.r != 0) {
        c1 = c.novoCirculo();
        c.construir(c1, c1 + ",(pm," + l2 + ")," + raio);
    }
    const std::string l4 = c.novaReta();
    c.construir(l4, reta(l4, "(pe," + l1 + ")", "(pi," + l2 + ")"));
    const std::string l5 = c.novaReta();
    c.construir(l5, reta(l5, "(pe," + l2 + ")", "(pi," + l1 + ")"));
    // The notch: the top runs to the crossing it meets first, the clockwise
    // circle leaves the top at its other crossing (the second of the join
    // from the top to the circle), and the top goes on from there.
    if (m.r != 0)
        c.executar(perfilDeElementos(c.novoPerfil(), {l1, l4, l2, palavraChave(kw::PFEL_SI), c1, l2, l5}));
    else
        c.executar(perfilDeElementos(c.novoPerfil(), {l1, l4, l2, l5}));
    c.apagar({l1, l2, l3, c1, l4, l5});
    return true;
}

bool construirRasgo(const MedidasCPF& m, Construtor& c, const std::string& instrucao) {
    if (!exigir(m.b > 0 && m.h > 0 && m.topo > 0, faltamParametros, instrucao)) return false;
    const bool rebaixo = m.alreb != 0 && m.lareb != 0;
    if (rebaixo) {
        if (!exigir(std::fabs(m.topo) > std::fabs(m.lareb), larguraRebaixo, instrucao)) return false;
        if (m.alreb < 0 && !exigir(std::fabs(m.alreb) < m.h, alturaRebaixo, instrucao)) return false;
    }
    const double meio = (m.b - m.topo) / 2;
    const std::string a = palavraChave(kw::ENT_A), d = palavraChave(kw::PFENT_D);
    const std::string l1 = c.novaReta();
    c.construir(l1, reta(l1, "(0, 0)", "(" + comp(m.b) + ", 0)"));
    const std::string direita = "(" + comp(m.b - meio) + "," + comp(m.h) + ")";
    if (!rebaixo) {
        const std::string l2 = c.novaReta();
        c.construir(l2, reta(l2, direita, "(" + comp(meio) + "," + comp(m.h) + ")"));
        const std::string l3 = c.novaReta();
        c.construir(l3, reta(l3, "(pe," + l1 + ")", "(pi," + l2 + ")"));
        const std::string l4 = c.novaReta();
        c.construir(l4, reta(l4, "(pe," + l2 + ")", "(pi," + l1 + ")"));
        c.executar(perfilDeElementos(c.novoPerfil(), {l1, l3, l2, l4}));
        c.apagar({l1, l2, l3, l4});
        return true;
    }
    const int32_t s = m.alreb < 0 ? -1 : 1;
    const std::string l2 = c.novaReta();
    c.construir(l2, reta(l2, direita, a + "180," + d + comp(m.lareb)));
    const std::string l3 = c.novaReta();
    c.construir(l3, reta(l3, "(pe," + l2 + ")", a + num(90 * s) + "," + d + comp(std::fabs(m.alreb))));
    const std::string l4 = c.novaReta();
    c.construir(l4, reta(l4, "(pe," + l3 + ")", a + "180," + d + comp(m.topo - 2 * m.lareb)));
    const std::string l5 = c.novaReta();
    c.construir(l5, reta(l5, "(pe," + l4 + ")", a + "(" + num(-90 * s) + ")," + d + comp(std::fabs(m.alreb))));
    const std::string l6 = c.novaReta();
    c.construir(l6, reta(l6, "(pe," + l5 + ")", a + "180," + d + comp(m.lareb)));
    const std::string l7 = c.novaReta();
    c.construir(l7, reta(l7, "(pe," + l1 + ")", "(pi," + l2 + ")"));
    const std::string l8 = c.novaReta();
    c.construir(l8, reta(l8, "(pe," + l6 + ")", "(pi," + l1 + ")"));
    c.executar(perfilDeElementos(c.novoPerfil(), {l1, l7, l2, l3, l4, l5, l6, l8}));
    c.apagar({l1, l2, l3, l4, l5, l6, l7, l8});
    return true;
}

// Reads the statement's arguments; false after a reported refusal (a word
// that is not a CPF word, or a value its word does not take).
bool lerMedidas(ArgumentosCL& argumentos, MedidasCPF& m, const std::string& instrucao) {
    for (int32_t i = 2; i <= argumentos.num && static_cast<size_t>(i) < argumentos.nomes.size(); ++i) {
        const std::string& nome = argumentos.nomes[static_cast<size_t>(i)];
        int32_t codigo = 0;
        for (int32_t k = 1; k <= ultimaPalavraCPF && codigo == 0; ++k)
            if (!nome.empty() && w(k) == nome) codigo = k;
        if (codigo == 0) {
            // A misspelt word would leave a dimension out unseen.
            mostrarErroTecnologia(erroSintaxeCorte, instrucao, argumentos.textos[static_cast<size_t>(i)]);
            return false;
        }
        double& valor = argumentos.valores[static_cast<size_t>(i)];
        if (!validarParametroTecnologia(valor, codigo, kwt::grupo(kwt::CPF), argumentos.textos[static_cast<size_t>(i)])) {
            estadoErroTecnologia.erroTecnologia = 1;
            return false;
        }
        const double v = valor == valorAusente ? 0 : valor;
        switch (codigo) {
            case pPFRET: m.forma = 1; break;
            case pOBL: m.forma = 2; break;
            case pELIP: m.forma = 3; break;
            case pPOLIG: m.forma = 4; break;
            case pCIR: m.forma = 5; break;
            case pLUG: m.forma = 6; break;
            case pSUPORT: m.forma = 7; break;
            case pSLOT: m.forma = 8; break;
            case pB: m.b = v; break;
            case pH: m.h = v; break;
            case pA: m.a = v; break;
            case pR: m.r = v; break;
            case pCH: m.ch = v; break;
            case pD: m.d = v; break;
            case pL: m.l = v; break;
            case pNL: m.nl = static_cast<int32_t>(std::lround(v)); break;
            case pCC: m.cc = true; break;
            case pDI: m.di = v; break;
            case pALTB: m.altb = v; break;
            case pTOPO: m.topo = v; break;
            case pALTR: m.altr = v; break;
            case pALREB: m.alreb = v; break;
            case pLAREB: m.lareb = v; break;
            default: break;  // words of the placing options, which change nothing here
        }
    }
    return true;
}

}  // namespace

int32_t gerarGeometriaPerfilCatalogado(ArgumentosCL& argumentos) {
    // Messages name the statement as the user wrote it.
    const std::string instrucao =
        linhaCorrente.linhaAtual.texto.empty() ? interpretador.comandoAtual : linhaCorrente.linhaAtual.texto.str();
    const std::string comando = interpretador.comandoAtual;
    estadoErroTecnologia.erroTecnologia = 0;
    MedidasCPF m;
    resultadoPerfilCatalogado = ",A";
    if (!lerMedidas(argumentos, m, instrucao)) return 1;
    resultadoPerfilCatalogado += num(m.a);
    Construtor c(comando);
    bool construido = true;
    switch (m.forma) {
        case 1: construirRetangulo(m, c); break;
        case 2: construirOblongo(m, c); break;
        case 4: construirPoligono(m, c); break;
        case 5: construido = construirCirculo(m, c, instrucao); break;
        case 6: construido = construirOrelha(m, c, instrucao); break;
        case 7: construido = construirSuporte(m, c, instrucao); break;
        case 8: construido = construirRasgo(m, c, instrucao); break;
        case 3: construido = construirElipse(m, c, instrucao); break;
        default:
            // No shape word: nothing to build.
            mostrarErroTecnologia(faltamParametros, "", instrucao);
            return 1;
    }
    interpretador.comandoAtual = comando;
    return construido && !c.falhou() && estadoErroTecnologia.erroTecnologia == 0 ? 0 : 1;
}
