// The command table and its two builders: rows split into fields by their
// commas, grouped into sections by key, and each section's number-to-position map.
#include "windows/app/main/tabela_comandos.h"

#include "platform/widgets/caixas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "texts/listas.h"
#include "texts/texto.h"

TabelaComandos tabelaComandos;
LigacaoComandos ligacaoComandos;

namespace {

constexpr size_t semVirgula = std::string::npos;

// A table number as the row format reads it: lenient, halves to even. A value
// that does not fit 16 bits leaves the field at 0, as a skipped step would.
int16_t lerNumero16(const std::string& texto) {
    const double valor = lerNumeroInicial(texto);
    if (!(std::fabs(valor) < 1e9)) return 0;
    const long inteiro = arredondarParaPar(valor);
    if (inteiro < INT16_MIN || inteiro > INT16_MAX) return 0;
    return static_cast<int16_t>(inteiro);
}

std::string entre(const std::string& linha, size_t depoisDe, size_t ate) {
    if (depoisDe == semVirgula || depoisDe + 1 > linha.size()) return {};
    if (ate == semVirgula) return linha.substr(depoisDe + 1);
    return linha.substr(depoisDe + 1, ate - depoisDe - 1);
}

struct LinhaLida {
    std::string chave;
    std::string figura;
    ItemSecao item;
};

// Splits one row; false for rows that are not rows (leading blank or tab,
// fewer than two commas). Only the first six commas separate fields.
bool lerLinhaComando(const std::string& linha, LinhaLida& lida) {
    if (linha.empty() || linha[0] == ' ' || linha[0] == '\t') return false;
    size_t c[7] = {};  // c[1]..c[6]
    size_t de = 0;
    for (int k = 1; k <= 6; ++k) {
        c[k] = (de == semVirgula) ? semVirgula : linha.find(',', de);
        de = (c[k] == semVirgula) ? semVirgula : c[k] + 1;
    }
    if (c[1] == semVirgula || c[2] == semVirgula) return false;

    lida.chave = maiusculas(aparar(linha.substr(0, c[1])));
    lida.figura = (c[3] != semVirgula) ? aparar(entre(linha, c[3], semVirgula)) : std::string();

    ItemSecao& item = lida.item;
    item = ItemSecao{};
    item.indice = lerNumero16(entre(linha, c[1], c[2]));
    item.rotulo = aparar(entre(linha, c[2], c[3]));
    if (c[4] != semVirgula) item.tipo = entre(linha, c[3], c[4]);
    if (c[5] != semVirgula) {
        item.xFigura = lerNumero16(entre(linha, c[4], c[5]));
        item.yFigura = lerNumero16(entre(linha, c[5], c[6]));
    }
    if (c[3] == semVirgula) {
        item.dica.clear();
    } else if (c[4] == semVirgula) {
        item.dica = aparar(entre(linha, c[3], semVirgula));
    } else if (c[5] == semVirgula) {
        item.dica = aparar(entre(linha, c[4], semVirgula));
    } else if (c[6] != semVirgula) {
        item.dica = aparar(entre(linha, c[6], semVirgula));
    }
    return true;
}

// Appends the sections of `linhas` to the table. The first row always opens a
// section of its own, whatever its key, so that cutting rows never continue
// the last general section.
void lerSecoes(const std::vector<std::string>& linhas, bool tiquePorLinha) {
    TabelaComandos& tabela = tabelaComandos;
    bool secaoAberta = false;
    std::string chaveAnterior;
    LinhaLida lida;
    for (const std::string& linha : linhas) {
        if (tiquePorLinha && tiqueCarregamento) tiqueCarregamento();
        if (!lerLinhaComando(linha, lida)) continue;

        int32_t posicao;
        if (!secaoAberta || lida.chave != chaveAnterior) {
            tabela.secoes.emplace_back();
            SecaoComandos& nova = tabela.secoes.back();
            nova.chave = lida.chave;
            nova.figura = lida.figura;
            chaveAnterior = lida.chave;
            secaoAberta = true;
            posicao = 0;
        } else {
            posicao = tabela.secoes.back().numItens() + 1;
        }
        SecaoComandos& secao = tabela.secoes.back();
        secao.itens.resize(static_cast<size_t>(posicao) + 1);
        secao.itens[posicao] = std::move(lida.item);
    }
}

// The last section filled from rows.
size_t ultimaSecao() { return static_cast<size_t>(tabelaComandos.numSecoes()); }

void refazerTodosOsMapas() {
    const size_t ultima = ultimaSecao();
    for (size_t s = 1; s <= ultima; ++s) refazerPosicaoDoIndice(tabelaComandos.secoes[s]);
}

}  // namespace

void refazerPosicaoDoIndice(SecaoComandos& secao) {
    const int32_t ultimo = std::min<int32_t>(secao.numItens(), static_cast<int32_t>(secao.itens.size()) - 1);
    int32_t maior = 0;
    for (int32_t i = 1; i <= ultimo; ++i) maior = std::max<int32_t>(maior, std::abs(secao.itens[i].indice));
    secao.posicaoPorNumero.assign(static_cast<size_t>(maior) + 1, 0);
    // A position beyond 16 bits cannot be recorded; the number keeps no entry.
    for (int32_t i = 1; i <= ultimo && i <= INT16_MAX; ++i)
        secao.posicaoPorNumero[std::abs(secao.itens[i].indice)] = static_cast<int16_t>(i);
}

int32_t posicaoDoNumero(const SecaoComandos& secao, int32_t numero) {
    const int64_t n = std::llabs(static_cast<int64_t>(numero));
    if (n >= static_cast<int64_t>(secao.posicaoPorNumero.size())) return 0;
    return secao.posicaoPorNumero[static_cast<size_t>(n)];
}

void lerSecoesGerais() {
    const int32_t indiceAtual = tabelaComandos.indiceTabelaComandos;
    tabelaComandos = TabelaComandos{};
    tabelaComandos.indiceTabelaComandos = indiceAtual;
    lerSecoes(linhasGerais, true);
    refazerTodosOsMapas();
    linhasGerais.clear();
}

void lerSecoesCorte() {
    lerSecoes(linhasCorte, false);
    // The general maps come out unchanged; rebuilding all keeps one rule.
    refazerTodosOsMapas();
    linhasCorte.clear();
    if (ligacaoComandos.fimCorte) ligacaoComandos.fimCorte();
}

void montarTabelaComandos() {
    if (ligacaoComandos.inicioGeral) ligacaoComandos.inicioGeral();
    carregarComandosPorIdioma();
    lerSecoesGerais();
}

void montarTabelaComandosCorte() {
    carregarComandosCortePorIdioma();
    lerSecoesCorte();
}

int32_t localizarTabelaParametros(const std::string& chave) {
    const std::string procurada = maiusculas(chave);
    const size_t ultima = ultimaSecao();
    for (size_t s = 1; s <= ultima; ++s)
        if (tabelaComandos.secoes[s].chave == procurada) return static_cast<int32_t>(s);
    return 0;
}

int32_t escolherLinhaDaSecao(const SecaoComandos& secao, const std::string& mascara, bool porPosicao) {
    // A disabled row offers its menu number negated.
    std::vector<plataforma::ItemMenuFlutuante> itens;
    for (int32_t p = 1; p <= secao.numItens() && p < static_cast<int32_t>(secao.itens.size()); ++p) {
        const ItemSecao& item = secao.itens[static_cast<size_t>(p)];
        if (aparar(item.rotulo) == "-") {
            itens.emplace_back(0, "-");
            continue;
        }
        if (item.indice == 0) continue;
        const bool mascarada = item.indice > 0 && static_cast<size_t>(item.indice) <= mascara.size() &&
                               mascara[static_cast<size_t>(item.indice) - 1] == '/';
        const int32_t numero = porPosicao ? p : std::abs(item.indice);
        itens.emplace_back(item.indice < 0 || mascarada ? -numero : numero, item.rotulo);
    }
    const int escolha = plataforma::mostrarMenuFlutuante(secao.itens.empty() ? "" : secao.itens[0].rotulo, itens);
    if (!porPosicao) return escolha;
    if (escolha < 1 || escolha > secao.numItens() || escolha >= static_cast<int>(secao.itens.size())) return 0;
    return secao.itens[static_cast<size_t>(escolha)].indice;
}

int32_t mostrarMenuParametro(const std::string& secao) {
    const int32_t s = localizarTabelaParametros(secao);
    if (s == 0) return 0;
    return escolherLinhaDaSecao(tabelaComandos.secoes[static_cast<size_t>(s)], "", false);
}
