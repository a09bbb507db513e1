// CADIN and DXF export: element records, the two file layouts, and the save
// with its overwrite question.
#include "statements/exchange/exportacao.h"

#include <utility>
#include <cmath>

#include "kernel/geometry/servicos_geometria.h"
#include "model/angulos.h"
#include "kernel/geometry/formatacao.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "platform/arquivos.h"
#include "platform/interacao.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/listas.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

namespace {


constexpr CodigoMensagem mensagemPerfilInexistente{61};
constexpr CodigoMensagem mensagemSobrescrever{1202};
constexpr CodigoMensagem mensagemErroCriacao{2202};
constexpr int32_t subCodigoPerfilVazio = 14;
constexpr int32_t casasExportacao = 8;
constexpr double raioMinimo = 0.0001;
constexpr double toleranciaVoltaCompleta = 0.001;

// One element as the exports see it: a line by its ends, an arc by its
// centre, absolute radius and the angles taken counter-clockwise.
struct Registro {
    bool arco = false;
    std::string a, b, c, d, r, a1, a2;
};

bool registroDoElemento(const Elemento& e, Registro& reg) {
    if (e.tipo == tipoReta) {
        Elemento p1, p2;
        obterPontoDoElemento(1, e, p1);
        obterPontoDoElemento(2, e, p2);
        reg.arco = false;
        reg.a = formatarComprimento(p1.x, casasExportacao);
        reg.b = formatarComprimento(p1.y, casasExportacao);
        reg.c = formatarComprimento(p2.x, casasExportacao);
        reg.d = formatarComprimento(p2.y, casasExportacao);
        return true;
    }
    if (e.tipo != tipoCirculo || !(std::fabs(e.raio) >= raioMinimo)) return false;
    reg.arco = true;
    reg.a = formatarComprimento(e.x, casasExportacao);
    reg.b = formatarComprimento(e.y, casasExportacao);
    reg.r = formatarComprimento(std::fabs(e.raio), casasExportacao);
    // A clockwise arc runs counter-clockwise from its end to its start.
    const double a1 = e.raio > 0 ? e.inicio : e.fim;
    const double a2 = e.raio > 0 ? e.fim : e.inicio;
    reg.a1 = formatarAngulo(a1, casasExportacao);
    reg.a2 = formatarAngulo(a2, casasExportacao);
    return true;
}

bool circuloCompleto(const Elemento& e) {
    return (e.inicio == 0 && std::fabs(std::fabs(e.fim) - doisPiSistema) <= toleranciaVoltaCompleta) ||
           (e.fim == 0 && std::fabs(std::fabs(e.inicio) - doisPiSistema) <= toleranciaVoltaCompleta);
}

void escreverCADIN(std::string& saida, const Elemento& e) {
    Registro r;
    if (!registroDoElemento(e, r)) return;
    if (r.arco)
        saida += "361," + r.a + ',' + r.b + ',' + r.a1 + ',' + r.a2 + ',' + r.r + ",0,0;\r\n";
    else
        saida += "351," + r.a + ',' + r.b + ',' + r.c + ',' + r.d + ",0,0;\r\n";
}

void escreverEntidade(std::string& saida, const Elemento& e, bool circuloSePossivel) {
    Registro r;
    if (!registroDoElemento(e, r)) return;
    const char* comum = "\r\n  8\r\nQor\r\n  6\r\nCONTINUOUS\r\n 10\r\n";
    if (!r.arco) {
        saida += "  0\r\nLINE";
        saida += comum;
        saida += r.a + "\r\n 20\r\n" + r.b + "\r\n 11\r\n" + r.c + "\r\n 21\r\n" + r.d + "\r\n";
        return;
    }
    saida += circuloSePossivel && circuloCompleto(e) ? "  0\r\nCIRCLE" : "  0\r\nARC";
    saida += comum;
    saida += r.a + "\r\n 20\r\n" + r.b + "\r\n 40\r\n" + r.r + "\r\n 50\r\n" + r.a1 + "\r\n 51\r\n" + r.a2 + "\r\n";
}

// The items of an object list, blanks removed, upper-cased.
std::vector<std::string> itensDaLista(const std::string& lista) {
    std::vector<std::string> itens;
    std::string atual;
    for (char c : lista + ",") {
        if (c == ' ' || c == '\t') continue;
        if (c == ',') {
            if (!atual.empty()) itens.push_back(maiusculas(atual));
            atual.clear();
        } else {
            atual += c;
        }
    }
    return itens;
}

// The number after `prefixo` when the item is that prefix and a whole number.
bool numeroComPrefixo(const std::string& item, const std::string& prefixo, int32_t& numero) {
    if (prefixo.empty() || item.size() <= prefixo.size() || item.compare(0, prefixo.size(), prefixo) != 0)
        return false;
    int64_t n = 0;
    for (size_t k = prefixo.size(); k < item.size(); ++k) {
        if (item[k] < '0' || item[k] > '9' || n > 1000000000) return false;
        n = n * 10 + (item[k] - '0');
    }
    numero = static_cast<int32_t>(n);
    return true;
}

const Perfil* perfilDoNumero(int32_t n) {
    const Documento& d = documentoAtual;
    if (n < 1 || n > d.maiorNumeroPerfil || n >= static_cast<int32_t>(d.tabelaPerfis.size())) return nullptr;
    return &std::as_const(d.tabelaPerfis)[static_cast<size_t>(n)];
}

bool perfilExportavel(const Perfil& p) {
    return p.elementosAtivos > 0 && p.layer == documentoAtual.numeroLayerAtual && servicosGeometria::visivelNoEsboco(p);
}

// Writes a named profile's elements; a profile without elements (or none of
// that number) sets sub-code 14. False when the sub-code stops the export.
template <typename Escrever>
bool escreverPerfil(const Perfil* p, Escrever escrever) {
    if (!p || p->elementosAtivos <= 0) {
        estadoErroTecnologia.subCodigoErroTecnologia = subCodigoPerfilVazio;
    } else {
        for (int32_t k = 0; k < p->elementosAtivos && k < static_cast<int32_t>(p->elementos.size()); ++k)
            escrever(p->elementos[static_cast<size_t>(k)]);
    }
    return estadoErroTecnologia.subCodigoErroTecnologia == 0;
}

template <typename Escrever>
bool escreverTodosPerfis(Escrever escrever) {
    for (const auto [n, guardado] :
         std::as_const(documentoAtual.tabelaPerfis).faixa(1, documentoAtual.maiorNumeroPerfil)) {
        const Perfil* p = perfilDoNumero(n);
        if (p && perfilExportavel(*p) && !escreverPerfil(p, escrever)) return false;
    }
    return true;
}

// Profiles of an object list ("T" or profile names); false when stopped.
template <typename Escrever>
bool escreverListaPerfis(const std::string& lista, Escrever escrever) {
    const std::string& prefixo = palavraChave(kw::ELEM_PF);
    for (const std::string& item : itensDaLista(lista)) {
        int32_t n = 0;
        if (item == "T") {
            if (!escreverTodosPerfis(escrever)) return false;
        } else if (numeroComPrefixo(item, prefixo, n)) {
            if (!escreverPerfil(perfilDoNumero(n), escrever)) return false;
        }
    }
    return true;
}

const Elemento* elementoDaLista(const TabelaElementos& tabela, int32_t n, int32_t quantos) {
    if (n < 1 || n > quantos || n >= static_cast<int32_t>(tabela.size())) return nullptr;
    const Elemento& e = tabela[static_cast<size_t>(n)];
    return e.numero > 0 ? &e : nullptr;
}

}  // namespace

std::string textoCADIN(const std::string& objetos) {
    std::string saida;
    escreverListaPerfis(objetos, [&](const Elemento& e) { escreverCADIN(saida, e); });
    return saida;
}

std::string textoExportacaoDXF(const PedidoExportacaoDXF& pedido) {
    std::string saida = "   0\r\nSECTION\r\n   2\r\nENTITIES\r\n";
    const auto dePerfil = [&](const Elemento& e) { escreverEntidade(saida, e, false); };
    // A named profile that stops the export leaves the file without its trailer.
    if (!pedido.perfis.empty() && !escreverListaPerfis(pedido.perfis, dePerfil)) return saida;
    if (pedido.todosPerfis) escreverTodosPerfis(dePerfil);
    const Documento& d = documentoAtual;
    if (!pedido.elementos.empty()) {
        for (const std::string& item : itensDaLista(pedido.elementos)) {
            int32_t n = 0;
            const Elemento* e = nullptr;
            if (numeroComPrefixo(item, "L", n)) e = elementoDaLista(d.tabelaLinhas, n, d.numLinhas);
            else if (numeroComPrefixo(item, "C", n)) e = elementoDaLista(d.tabelaCirculos, n, d.numCirculos);
            if (e) escreverEntidade(saida, *e, true);
        }
    }
    if (pedido.todosElementos) {
        for (int32_t n = 1; n <= d.numLinhas; ++n)
            if (const Elemento* e = elementoDaLista(d.tabelaLinhas, n, d.numLinhas); e && servicosGeometria::visivelNoEsboco(*e))
                escreverEntidade(saida, *e, true);
        for (int32_t n = 1; n <= d.numCirculos; ++n)
            if (const Elemento* e = elementoDaLista(d.tabelaCirculos, n, d.numCirculos); e && servicosGeometria::visivelNoEsboco(*e))
                escreverEntidade(saida, *e, true);
    }
    saida += "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
    return saida;
}

CodigoMensagem gravarExportacao(std::string arquivo, const std::string& texto) {
    if (plataforma::posicaoExtensao(arquivo) == std::string::npos) arquivo += ".DXF";
    const std::string caminho = plataforma::caminhoNativo(arquivo);
    if (plataforma::existeArquivo(caminho) &&
        plataforma::interacao().pergunta(obterMensagemGeral(mensagemSobrescrever), plataforma::Botoes::simNao, tituloSistema,
                                          plataforma::respostaNao, true) != plataforma::respostaSim)
        return plataforma::respostaNao;
    if (!plataforma::gravarArquivoAtomico(caminho, texto)) {
        // An export that wrote nothing never passes for done.
        reportarErro(mensagemErroCriacao, arquivo, "", "", true);
        return mensagemErroCriacao;
    }
    return 0;
}

bool existePerfilExportavel() {
    for (const auto [n, guardado] :
         std::as_const(documentoAtual.tabelaPerfis).faixa(1, documentoAtual.maiorNumeroPerfil))
        if (const Perfil* p = perfilDoNumero(n); p && perfilExportavel(*p)) return true;
    return false;
}

CodigoMensagem exportarCADIN(const std::string& arquivo, const std::string& objetos) {
    if (!existePerfilExportavel()) {
        reportarErro(mensagemPerfilInexistente, "", "", "", true);
        return mensagemPerfilInexistente;
    }
    return gravarExportacao(arquivo, textoCADIN(objetos));
}

CodigoMensagem exportarDXF(const std::string& arquivo, const PedidoExportacaoDXF& pedido) {
    return gravarExportacao(arquivo, textoExportacaoDXF(pedido));
}

std::string textoDesenhoDXF() {
    PedidoExportacaoDXF pedido;
    pedido.todosPerfis = true;
    pedido.todosElementos = true;
    return textoExportacaoDXF(pedido);
}
