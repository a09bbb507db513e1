// ISO program import: the reader of G, X, Y, I, J, U and V words, its two
// passes, and the execution of the statements it gives.
#include "statements/exchange/importacao_iso.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

#include "statements/exchange/perfil_dxf.h"
#include "kernel/geometry/elementos.h"
#include "kernel/geometry/formatacao.h"
#include "model/documento.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "vocabulary/celulas_palavras.h"
#include "language/interpretador.h"
#include "language/linhas_em_lote.h"
#include "language/servicos_janelas.h"
#include "vocabulary/palavras_chave.h"
#include "platform/arquivos.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

namespace {

constexpr CodigoMensagem mensagemArquivoInexistente{744};
constexpr CodigoMensagem mensagemErroAbertura{2201};
constexpr CodigoMensagem mensagemConteudoInvalido{2203};
constexpr int32_t semCodigoModal = 999;

// A word's number: optional sign, digits and one decimal point, blanks
// inside skipped; reading stops at the first other character. False when no
// digit follows the letter or the number is too long to mean anything.
bool lerNumero(std::string_view linha, size_t pos, double& valor, bool& comPonto) {
    std::string numero;
    bool ponto = false;
    size_t digitos = 0;
    for (; pos < linha.size(); ++pos) {
        const char c = linha[pos];
        if (c == ' ' || c == '\t') continue;
        if ((c == '-' || c == '+') && numero.empty()) {
            numero += c;
        } else if (c >= '0' && c <= '9') {
            numero += c;
            if (++digitos > 30) return false;
        } else if (c == '.' && !ponto) {
            numero += c;
            ponto = true;
        } else {
            break;
        }
    }
    if (digitos == 0) return false;
    valor = std::strtod(numero.c_str(), nullptr);
    comPonto = ponto;
    return std::isfinite(valor);
}

struct LeitorISO {
    std::string_view texto;
    bool incremental = false;
    int32_t modal = semCodigoModal;
    double fator = 0;
    double x = 0, y = 0, i = 0, j = 0, u = 0, v = 0;
    bool houveUV = false;
    int64_t linhaLida = 0;

    struct Danificado {};

    // The value of `letra`'s first word, multiplied by the factor; false
    // when the line has no such word.
    bool palavra(std::string_view linha, char letra, double& valor) {
        const size_t pos = linha.find(letra);
        if (pos == std::string_view::npos) return false;
        bool comPonto = false;
        if (!lerNumero(linha, pos + 1, valor, comPonto)) throw Danificado{};
        if (fator == 0 && (letra == 'X' || letra == 'Y'))
            fator = linha.find('.', pos + 1) != std::string_view::npos ? 1 : 0.001;
        valor *= fator;
        if (!(std::fabs(valor) <= limiteValorISO)) throw Danificado{};
        return true;
    }

    static std::string reta(double x1, double y1, double x2, double y2) {
        return "L# = X" + formatarComprimento(x1) + ", Y" + formatarComprimento(y1) + ", X" +
               formatarComprimento(x2) + ", Y " + formatarComprimento(y2);
    }

    // One pass over the text; the statements it gives are appended.
    void passo(bool segundo, std::vector<std::string>& saida) {
        linhaLida = 0;
        size_t inicio = 0;
        while (inicio < texto.size()) {
            const plataforma::FimDeLinha fim = plataforma::localizarFimDeLinha(texto, inicio);
            std::string_view linha = texto.substr(inicio, fim.fim - inicio);
            inicio = fim.proxima == std::string_view::npos ? texto.size() : fim.proxima;
            ++linhaLida;
            if (linha.size() > limiteLinhaISO) throw Danificado{};
            // The comment goes first, so that a letter inside it is no word.
            if (const size_t p = linha.find('('); p != std::string_view::npos) linha = linha.substr(0, p);
            if (const size_t g = linha.find('G'); g != std::string_view::npos) {
                double valor = 0;
                bool comPonto = false;
                if (!lerNumero(linha, g + 1, valor, comPonto)) throw Danificado{};
                for (int32_t codigo : {0, 1, 2, 3, 92, 40, 41, 42})
                    if (valor == codigo) modal = codigo;
            }
            double nx = x, ny = y, ni = i, nj = j, nu = u, nv = v;
            bool linhaUV = false;
            palavra(linha, 'X', nx);
            palavra(linha, 'Y', ny);
            if (palavra(linha, 'I', ni) && incremental) ni += x;
            if (palavra(linha, 'J', nj) && incremental) nj += y;
            if (palavra(linha, 'U', nu)) linhaUV = true;
            if (palavra(linha, 'V', nv)) linhaUV = true;
            if (linhaUV) houveUV = true;
            switch (modal) {
                case 1:
                    if (nx != x || ny != y) {
                        if (!segundo) saida.push_back(reta(x, y, nx, ny));
                        else if (linhaUV) saida.push_back(reta(x + u, y + v, nx + nu, ny + nv));
                    }
                    break;
                case 2:
                case 3:
                    if (!segundo) {
                        double r = std::hypot(nx - ni, ny - nj);
                        if (r > 0) {
                            if (modal == 2) r = -r;
                            if (nx != x || ny != y) {
                                double varredura = 0, angulo = 0;
                                calcularVarreduraArcoCoord(ni, nj, r, x, y, nx, ny, varredura, angulo);
                                saida.push_back("A#= (" + formatarComprimento(ni) + ", " + formatarComprimento(nj) +
                                                "),R" + formatarComprimento(r) + ",A" + formatarAngulo(angulo) +
                                                ",A" + formatarAngulo(angulo + varredura));
                            } else {
                                saida.push_back("C#= X" + formatarComprimento(ni) + ", Y" + formatarComprimento(nj) +
                                                ",R" + formatarComprimento(r));
                            }
                        }
                        // A circular move acts only on its own line.
                        modal = semCodigoModal;
                    }
                    break;
                case 92:
                    nu = nx;
                    nv = ny;
                    break;
                default:
                    break;
            }
            x = nx, y = ny, i = ni, j = nj, u = nu, v = nv;
        }
    }
};

int32_t tipoDaInstrucao(const std::string& instrucao) {
    if (instrucao.size() < 2 || instrucao[1] != '#') return 0;
    return instrucao[0] == 'L' ? tipoReta : tipoCirculo;
}

}  // namespace

bool traduzirISO(const std::string& texto, const std::string& arquivo, bool centrosIncrementais,
                 std::vector<std::string>& instrucoes, int64_t& linhaDanificada) {
    instrucoes.clear();
    linhaDanificada = 0;
    LeitorISO leitor;
    leitor.texto = texto;
    leitor.incremental = centrosIncrementais;
    // About one statement a line: the list is not moved as it grows.
    instrucoes.reserve(static_cast<size_t>(std::count(texto.begin(), texto.end(), '\n')) + 3);
    instrucoes.push_back("'" + arquivo);
    try {
        leitor.passo(false, instrucoes);
        if (leitor.houveUV) {
            // The second contour is drawn on layer 1.
            instrucoes.push_back(palavraChave(kw::ELEM_PAG) + "1");
            leitor.passo(true, instrucoes);
        }
    } catch (const LeitorISO::Danificado&) {
        linhaDanificada = leitor.linhaLida;
        instrucoes.clear();
        return false;
    }
    return true;
}

CodigoMensagem importarISO(const std::string& arquivo, bool centrosIncrementais) {
    const std::string caminho = plataforma::caminhoNativo(arquivo);
    if (!plataforma::existeArquivo(caminho)) {
        reportarErro(mensagemArquivoInexistente, interpretador.instrucaoEmExecucao, arquivo, "", true);
        return mensagemArquivoInexistente;
    }
    std::string texto;
    std::vector<std::string> instrucoes;
    int64_t linhaDanificada = 0;
    {
        std::error_code erro;
        const auto tamanho = std::filesystem::file_size(caminho, erro);
        if (erro || !plataforma::lerArquivoBytes(caminho, texto)) {
            reportarErro(mensagemErroAbertura, arquivo, "", "", true);
            return mensagemErroAbertura;
        }
        if (tamanho > limiteBytesISO) {
            reportarErro(mensagemConteudoInvalido, arquivo, std::to_string(tamanho), "", true);
            return mensagemConteudoInvalido;
        }
    }
    const bool inteiro = traduzirISO(texto, arquivo, centrosIncrementais, instrucoes, linhaDanificada);
    std::string().swap(texto);
    if (!inteiro) {
        // A damaged file imports nothing: the whole text is read before the
        // first statement runs.
        reportarErro(mensagemConteudoInvalido, arquivo, std::to_string(linhaDanificada), "", true);
        return mensagemConteudoInvalido;
    }
    // The lines are stored (outside a run): a read-only program refuses the
    // import as a whole, with one message, before anything is made; the lines
    // are then not checked one by one.
    if (!linhaCorrente.executandoPrograma && servicosJanelas::recusarSomenteLeitura &&
        servicosJanelas::recusarSomenteLeitura())
        return 607;
    const SomenteLeituraVerificada verificada;
    // Room for the whole import at once: a table filled line by line would
    // otherwise be moved to larger storage many times over a big program.
    int64_t quantos[4] = {0, 0, 0, 0};
    for (const std::string& instrucao : instrucoes)
        if (const int32_t tipo = tipoDaInstrucao(instrucao)) ++quantos[tipo];
    for (const int32_t tipo : {tipoReta, tipoCirculo}) {
        TabelaElementos& tabela = tabelaDeElementos(tipo);
        const int64_t preciso =
            std::min<int64_t>(maiorNumeroDeElementos(tipo) + quantos[tipo], limiteElementos) + 1025;
        if (quantos[tipo] > 0 && static_cast<size_t>(preciso) > tabela.capacity())
            tabela.reserve(static_cast<size_t>(preciso));
    }
    Programa& programa = documentoAtual.programa;
    programa.linhas.reserve(static_cast<size_t>(programa.numLinhas) + instrucoes.size() + 33);
    // The program file is written once for the whole import, and the
    // editor's text changed once; the window catches up at intervals.
    const GrupoDeGravacao gravacao;
    const LoteDeTexto lote;
    const LinhasEmLote emLote;
    for (std::string& instrucao : instrucoes) {
        if (const int32_t tipo = tipoDaInstrucao(instrucao))
            instrucao.replace(1, 1, std::to_string(obterPrimeiroIndiceLivre(tipo)));
        // A statement the interpreter refuses was reported by it; the rest goes on.
        executarLinhaComposta(instrucao, 1);
        // Run and stored: its text goes at once, so that the statements to
        // come and the program they build never both hold the whole import.
        std::string().swap(instrucao);
    }
    return 0;
}

CodigoMensagem converterISOemGeometria(LinhaPrograma& linha) {
    // The file name is the quoted text after the keyword (ISOPF "name"),
    // wherever the tokenizer put it.
    const std::string arquivo = textoEntreAspas(linha.texto);
    if (arquivo.empty()) return 0;
    bool incremental = false;
    for (int32_t k = 2; k <= linha.numTokens; ++k) {
        const double valor = linha.token(k).valor;
        if (valor != 0 && valor != valorAusente && linha.token(k).texto.find('"') == std::string::npos)
            incremental = true;
    }
    return importarISO(arquivo, incremental);
}
