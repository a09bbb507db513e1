// The information grid's contents for one element and for the timing
// comments, and the centring of the view on an object.
#include "windows/app/main/info_elemento.h"

#include <algorithm>
#include <chrono>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "statements/exchange/cotas.h"
#include "kernel/geometry/elementos.h"
#include "kernel/geometry/formatacao.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "language/sistema.h"
#include "model/documento.h"
#include "model/vistas.h"
#include "texts/erros.h"
#include "drawing/redesenho.h"
#include "texts/texto.h"
#include "drawing/zoom.h"

namespace {

// The stopwatch of the timing comments, in milliseconds since the program
// started: 0 until the first "'<".
const std::chrono::steady_clock::time_point inicioDoPrograma = std::chrono::steady_clock::now();
int64_t inicioCronometro = 0;

int64_t milissegundosDesdeInicio() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - inicioDoPrograma)
        .count();
}

// Column widths of the label and value columns: 600 and 1600 twips at 15
// twips a pixel, the labels' with room for the cell's padding.
constexpr int larguraRotulos = 48;
constexpr int larguraValores = 107;

// The G word of a tool-path movement.
std::string palavraMovimento(const Elemento& e) {
    switch (e.tipo) {
        case 1: return "";
        case 2: return "G1";
        case 3: return e.raio < 0 ? "G2" : "G3";
        case 4: return "G0";
        default: return "G" + std::to_string(e.tipo);
    }
}

// The element's short name inside a profile: its kind's letter and number,
// "-" first when the profile runs it reversed.
std::string nomeCurto(const Elemento& e) {
    const std::string letras = "PLC";
    const std::string letra = e.tipo >= 1 && e.tipo <= 3 ? letras.substr(static_cast<size_t>(e.tipo - 1), 1) : "";
    if (e.numero < 0) return "-" + letra + std::to_string(-static_cast<int64_t>(e.numero));
    if (e.tipo > 0) return letra + std::to_string(e.numero);
    return "";
}

// The program text that made a plain element, when its line is known; the
// record's own definition otherwise (elements of profiles and sets keep
// their chain links where the line would be).
std::string textoDefinicao(const Elemento& e, bool deUmConjuntoOuPerfil) {
    const Programa& programa = documentoAtual.programa;
    if (!deUmConjuntoOuPerfil && e.linhaOrigem >= 1 && e.linhaOrigem <= programa.ultimaLinha &&
        e.linhaOrigem < static_cast<int32_t>(programa.linhas.size()))
        return programa.linhas[static_cast<size_t>(e.linhaOrigem)].texto;
    return e.definicao;
}

void linha(plataforma::Grade& grade, int l, const std::string& rotulo, const std::string& valor,
           const std::string& referencia = "") {
    grade.definirTexto(l, 0, rotulo);
    grade.definirTexto(l, 1, valor);
    if (!referencia.empty()) grade.definirTexto(l, 2, referencia);
}

// The stored object whose data the grid shows: its reference, and the
// grid's title as it was then written (so that a grid filled since by
// something else is left alone). Empty when the grid shows no such object.
struct ObjetoNaGrade {
    std::string referencia;
    std::string titulo;
    int linha = 0, coluna = 0;  // the title's cell
};
ObjetoNaGrade objetoNaGrade;

void anotarObjetoNaGrade(const plataforma::Grade& grade, const std::string& referencia, int linhaTitulo, int colunaTitulo) {
    objetoNaGrade = {referencia, grade.texto(linhaTitulo, colunaTitulo), linhaTitulo, colunaTitulo};
}

void preencherInfoElemento(plataforma::Grade& grade, ObjetoNavegado& navegado, const Elemento& original,
                           bool marcarExtremos, plataforma::BarraRolagem* barra);

}  // namespace

void mostrarInfoElemento(plataforma::Grade& grade, ObjetoNavegado& navegado, const Elemento& e,
                         bool marcarExtremos, plataforma::BarraRolagem* barra) {
    preencherInfoElemento(grade, navegado, e, marcarExtremos, barra);
    // A tool-path movement is no stored object.
    anotarObjetoNaGrade(grade, e.definicao == "percurso" ? std::string() : e.nome.str(), 0, 1);
}

bool esquecerObjetoRemovidoNaGrade(plataforma::Grade& grade) {
    const ObjetoNaGrade& o = objetoNaGrade;
    if (o.referencia.empty()) return false;
    // The element of a profile or a set, "(e2,PF7)", stands while its owner does.
    std::string referencia = o.referencia;
    if (const size_t virgula = referencia.find(','); referencia.rfind("(e", 0) == 0 && virgula != std::string::npos) {
        referencia = referencia.substr(virgula + 1);
        if (!referencia.empty() && referencia.back() == ')') referencia.pop_back();
    }
    if (obterPontoCentralDoElemento(referencia).tipo != 0) return false;
    const bool mostrado = grade.texto(o.linha, o.coluna) == o.titulo;
    objetoNaGrade = {};
    if (!mostrado) return false;
    grade.limpar();
    return true;
}

namespace {

void preencherInfoElemento(plataforma::Grade& grade, ObjetoNavegado& navegado, const Elemento& original,
                           bool marcarExtremos, plataforma::BarraRolagem* barra) {
    Elemento e = original;
    grade.definirLarguraColuna(0, larguraRotulos);
    grade.definirLarguraColuna(1, larguraValores);
    grade.limpar();

    if (e.definicao == "percurso") {
        grade.definirTexto(0, 1, palavraMovimento(e));
        Elemento fim;
        obterPontoDoElemento(2, e, fim);
        linha(grade, 1, palavraChave(kw::INFO_P), formatarPontoDoElemento(fim));
        if (e.tipo == 3) {
            linha(grade, 3, palavraChave(kw::INFO_PC), formatarPontoDoElemento(e));
            linha(grade, 4, palavraChave(kw::INFO_R), formatarComprimento(std::fabs(e.raio)));
        }
        return;
    }

    const std::string& x = e.nome;
    const std::string nomeMaiusculo = maiusculas(x);
    grade.definirTexto(0, 1, x);

    const bool dePerfil = nomeMaiusculo.find(palavraChave(kw::ELEM_PF)) != std::string::npos;
    bool deConjunto = false;
    if (dePerfil) {
        if (barra) barra->definirMinimo(-1);
        const std::string curto = nomeCurto(e);
        grade.definirTexto(4, 2, std::to_string(e.linhaOrigem) + "," + std::to_string(e.marca));
        grade.definirTexto(6, 2, curto);
        grade.definirTexto(0, 1, curto + ", " + x);
        if (marcarExtremos) {
            // Both ends must lie near enough the view's centre to be seen.
            Elemento s, t;
            obterPontoDoElemento(1, e, s);
            obterPontoDoElemento(2, e, t);
            const Vista& v = vistaEmUso();
            const double limite = v.altura / 2.2;
            const auto longe = [&](const Elemento& p) { return std::hypot(p.x - v.centroX, p.y - v.centroY) > limite; };
            if (longe(s) || longe(t)) {
                enquadrarTudo();
                redesenhar();
            }
        }
    } else if (const size_t k = nomeMaiusculo.find(palavraChave(kw::ELEM_CONJ)); k != std::string::npos) {
        // The set becomes the object browsed, named by the set keyword and
        // number, without the closing parenthesis of a point's reference.
        deConjunto = true;
        std::string tag = x.substr(k);
        if (k > 0 && !tag.empty()) tag.pop_back();
        navegado = objetoNavegadoDoNome(tag);
        if (barra) {
            const std::string& palavra = palavraChave(kw::ELEM_CONJ);
            const double n = std::trunc(lerNumeroInicial(tag.size() > palavra.size() ? tag.substr(palavra.size()) : ""));
            const auto& conjuntos = documentoAtual.tabelaConjuntos;
            int32_t pontos = 0;
            if (n >= 1 && n < static_cast<double>(conjuntos.size())) {
                const ConjuntoPontos& c = conjuntos[static_cast<size_t>(n)];
                pontos = std::max(0, std::min<int32_t>(c.numPontos, static_cast<int32_t>(c.pontos.size())));
            }
            barra->definirMinimo(-1);
            // The set itself goes to the summary before its range is set, so
            // that the range never clips a value the set does not have.
            if (x.find("(e") == std::string::npos) barra->definirValor(-1);
            barra->definirMaximo(pontos - 1);
        }
    }

    Elemento s, t;
    obterPontoDoElemento(1, e, s);
    obterPontoDoElemento(2, e, t);
    if (e.tipo == tipoPonto) {
        linha(grade, 1, palavraChave(kw::INFO_P), formatarPontoDoElemento(e), x);
    } else if (tipoComoReta(e.tipo)) {
        linha(grade, 1, palavraChave(kw::INFO_PI), formatarPontoDoElemento(s), "(pi," + x + ")");
        linha(grade, 2, palavraChave(kw::INFO_PF), formatarPontoDoElemento(t), "(pe," + x + ")");
        linha(grade, 3, palavraChave(kw::INFO_A), formatarAngulo(calcularAnguloDoVetor(e.y, e.x)));
        linha(grade, 4, palavraChave(kw::INFO_C), formatarNumero(calcularComprimentoDoElemento(e), "...5.."));
    } else if (e.tipo == tipoCirculo) {
        linha(grade, 1, palavraChave(kw::INFO_PI), formatarPontoDoElemento(s), "(pi," + x + ")");
        linha(grade, 2, palavraChave(kw::INFO_PF), formatarPontoDoElemento(t), "(pe," + x + ")");
        linha(grade, 3, palavraChave(kw::INFO_PC), formatarPontoDoElemento(e), "(pc," + x + ")");
        linha(grade, 4, palavraChave(kw::INFO_R), formatarComprimento(e.raio, 3));
        linha(grade, 5, palavraChave(kw::INFO_A), formatarAngulo(e.inicio) + ", " + formatarAngulo(e.fim));
        // The seven rows leave the arc no row for both its length and its
        // definition: the length is what the other rows do not tell, and
        // the status bar shows the defining program line.
        linha(grade, 6, palavraChave(kw::INFO_C), formatarNumero(calcularComprimentoDoElemento(e), "...5.."));
        return;
    }
    grade.definirTexto(6, 1, textoDefinicao(e, dePerfil || deConjunto));
}

}  // namespace

bool centrarVistaPorNome(const std::string& nome) {
    const Elemento centro = obterPontoCentralDoElemento(nome);
    if (centro.tipo != tipoPonto) return false;
    centrarVistaNoElemento(centro);
    return true;
}

void centrarVistaNoElemento(const Elemento& e) {
    Elemento meio;
    obterPontoDoElemento(3, e, meio);
    Vista& v = vistaEmUso();
    v.centroX = static_cast<float>(meio.x);
    v.centroY = static_cast<float>(meio.y);
    redesenhar();
    atualizarTela();
}

void mostrarInfoCota(plataforma::Grade& grade, int32_t numero) {
    const Documento& d = documentoAtual;
    grade.limpar();
    if (numero < 1 || numero > d.maiorNumeroCota || numero >= static_cast<int32_t>(d.tabelaCotas.size())) return;
    cotaAtual = d.tabelaCotas[static_cast<size_t>(numero)];
    std::string texto = cotaAtual.texto;
    const size_t cerquilha = texto.find('#');
    if (cerquilha != std::string::npos) texto.replace(cerquilha, 1, obterValorDaCota(cotaAtual));
    grade.definirTexto(1, 0, cotaAtual.nome);
    grade.definirTexto(1, 1, texto);
    grade.definirTexto(1, 2, cotaAtual.elemento1.nome);
    // The grid has three columns: the second element goes under the first.
    grade.definirTexto(2, 2, cotaAtual.elemento2.nome);
    estadoErroTecnologia.erroTecnologia = 0;
    estadoErroTecnologia.subCodigoErroTecnologia = 0;
    cotaAtual.marca = 0;
    anotarObjetoNaGrade(grade, cotaAtual.nome, 1, 0);
}

void iniciarCronometroNaGrade(plataforma::Grade* grade) {
    if (grade) grade->definirTexto(1, 1, horaDoDia());
    inicioCronometro = milissegundosDesdeInicio();
}

void mostrarTempoNaGrade(plataforma::Grade* grade) {
    const double segundos = static_cast<double>(milissegundosDesdeInicio() - inicioCronometro) / 1000.0;
    if (grade) grade->definirTexto(2, 1, formatarValor(segundos, -1));
}
