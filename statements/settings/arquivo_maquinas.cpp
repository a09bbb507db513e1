// The machine file: the reader, led by the labels of the current language,
// and the writer, whose order of lines is part of the format (the feed line
// opens each thickness record).
#include "statements/settings/arquivo_maquinas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "kernel/geometry/formatacao.h"
#include "platform/arquivos.h"
#include "statements/settings/gravacao.h"
#include "statements/settings/tabela_maquinas.h"
#include "texts/erros.h"
#include "texts/ini_sistema.h"
#include "texts/listas.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

namespace {

constexpr const char* cabecalhoMaquinas = "Orvane Sarpel versao 8";
constexpr const char* inicioCabecalho = "Orvane Sarpel";
constexpr const char* versaoAtual = "versao 8";
constexpr const char* separadorMaquina = "=================";
constexpr const char* separadorMaterial = "-----------------";
constexpr const char* separadorEspessura = ".................";

// Positions in the label list and the cutting messages that give them.
enum Rotulo : size_t {
    rotuloNumMaquinas, rotuloMaquina, rotuloNumMateriais, rotuloMaterial, rotuloNumEspessuras,
    rotuloPrimeiroValor,  // 532 to 545: values 0 to 13 of a thickness
    numRotulos = rotuloPrimeiroValor + Espessura::numValores
};
constexpr std::array<CodigoMensagem, numRotulos> mensagensRotulos = {
    528, 529, CodigoMensagem{529, 1}, 530, 531, 532, 533, 534, 535, 536, 537, 538, 539, 540, 541, 542, 543, 544, 545};
// The value that opens a thickness record (the feed, 534) and the order in
// which the writer writes the values.
constexpr size_t valorAvanco = 2;
constexpr std::array<size_t, Espessura::numValores> ordemValores = {2, 3, 0, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

std::array<std::string, numRotulos> montarRotulos() {
    std::array<std::string, numRotulos> rotulos;
    for (size_t k = 0; k < numRotulos; ++k) rotulos[k] = aparar(obterMensagemCorte(mensagensRotulos[k]));
    return rotulos;
}

// The leading number of a value; a number beyond any double reads as 0.
double numeroDe(const std::string& valor) {
    const double numero = lerNumeroInicial(valor);
    return std::isfinite(numero) ? numero : 0;
}
int32_t inteiroDe(const std::string& valor) { return arredondarInteiroLimitado(numeroDe(valor)); }

// Where the reader stands: the machine k, material j and thickness i last
// started (-1 before the first), and the lines left out.
struct Leitura {
    int32_t k = -1, j = -1, i = -1;
    std::vector<std::string> deixadas;

    Maquina* maquina() {
        return k >= 0 && k < numSlotsMaquinas ? &tabelaCorte.tabelaMaquinas[static_cast<size_t>(k)] : nullptr;
    }
    Material* material() {
        Maquina* m = maquina();
        return m && j >= 0 && static_cast<size_t>(j) < m->materiais.size() ? &m->materiais[static_cast<size_t>(j)]
                                                                            : nullptr;
    }
    Espessura* espessura() {
        Material* m = material();
        return m && i >= 0 && static_cast<size_t>(i) < m->espessuras.size() ? &m->espessuras[static_cast<size_t>(i)]
                                                                              : nullptr;
    }
};

// A count that promises more records than follow is cut to the records read,
// so that a later save never writes slots the file did not fill.
template <typename T>
void ajustarContagem(int32_t& contagem, const std::vector<T>& lista, int32_t lidos, const std::string& nome,
                     std::vector<std::string>& deixadas) {
    const int32_t limite = std::min<int32_t>(lidos, static_cast<int32_t>(lista.size()));
    if (contagem < 0 || contagem > limite) {
        deixadas.push_back(nome + ": " + std::to_string(contagem) + " > " + std::to_string(limite));
        contagem = std::max(0, limite);
    }
}

constexpr CodigoMensagem mensagemRotulosDeOutroIdioma{2201, 1};

// The labels that open the file's lines ("Machine:"), each once.
std::vector<std::string> rotulosDoArquivo(const std::vector<std::string>& linhas) {
    std::vector<std::string> r;
    for (size_t n = 2; n < linhas.size(); ++n) {
        const size_t doisPontos = linhas[n].find(':');
        if (doisPontos == std::string::npos) continue;
        std::string rotulo = linhas[n].substr(0, doisPontos + 1);
        if (std::find(r.begin(), r.end(), rotulo) == r.end()) r.push_back(std::move(rotulo));
    }
    return r;
}

// The language whose labels the file's lines hold where the current
// language's do not: another language of which the file holds more labels
// than of the current one (the languages share a few, "Offset:" or a
// machine label). -1 when the file is of the current language (or of none).
int32_t idiomaDosRotulos(const std::vector<std::string>& linhas, const std::array<std::string, numRotulos>& rotulos) {
    const std::vector<std::string> doArquivo = rotulosDoArquivo(linhas);
    const auto tem = [&doArquivo](const std::string& rotulo) {
        return !rotulo.empty() && std::find(doArquivo.begin(), doArquivo.end(), rotulo) != doArquivo.end();
    };
    if (doArquivo.empty()) return -1;
    const auto contar = [&tem](const auto& lista) { return std::count_if(lista.begin(), lista.end(), tem); };
    const auto nossos = contar(rotulos);
    int32_t melhor = -1;
    std::ptrdiff_t maisRotulos = nossos;
    for (int32_t lingua = 0; lingua < 4; ++lingua) {
        if (lingua == idioma) continue;
        std::array<std::string, numRotulos> deles;
        for (size_t k = 0; k < numRotulos; ++k) deles[k] = aparar(obterMensagemCorteDoIdioma(lingua, mensagensRotulos[k]));
        const auto n = contar(deles);
        if (n > maisRotulos) {
            maisRotulos = n;
            melhor = lingua;
        }
    }
    return melhor;
}

}  // namespace

std::string arquivoMaquinas() { return plataforma::juntarCaminho(diretoriosSistema[5], std::string(nomeEdicao) + ".maq"); }

void lerMaquinas() {
    // Where nothing started the system there is no machine folder, and no
    // file is looked for in whatever folder the process runs in.
    if (diretoriosSistema[5].empty()) return;
    const auto rotulos = montarRotulos();
    const std::string arquivo = arquivoMaquinas();
    if (!plataforma::existeArquivo(arquivo)) return;
    std::string conteudo;
    if (!plataforma::lerArquivoTexto(arquivo, conteudo)) {
        reportarErro(2201, arquivo, "", "", true);
        return;
    }
    const std::vector<std::string> linhas = plataforma::separarLinhas(conteudo);
    if (linhas.empty()) return;
    const std::string& cabecalho = linhas[0];
    const std::string versao =
        cabecalho.size() > 13 && cabecalho.compare(0, 13, inicioCabecalho) == 0 ? cabecalho.substr(14) : "";
    // A file written in another language (the example file of a first
    // start, the language changed since) is read by none of its labels, or
    // worse by the few two languages share: it is not read, and the box
    // names the file and the language its labels are in, once for each
    // content of the file in a session.
    if (versao == versaoAtual) {
        const int32_t outra = idiomaDosRotulos(linhas, rotulos);
        if (outra >= 0) {
            static std::string avisado;
            if (avisado != arquivo + '\n' + conteudo) {
                avisado = arquivo + '\n' + conteudo;
                reportarErro(mensagemRotulosDeOutroIdioma, arquivo, nomeDoIdioma(outra), "", true);
            }
            return;
        }
    }
    // A file cut after its header has no option line: the option stays.
    if (linhas.size() > 1) mostrarTecnologiaNoInicio = inteiroDe(linhas[1]);

    Leitura l;
    // Records read per machine and per material, to check the counts against.
    std::array<bool, numSlotsMaquinas> maquinaLida{};
    std::array<int32_t, numSlotsMaquinas> materiaisLidos{};
    std::vector<std::vector<int32_t>> espessurasLidas(numSlotsMaquinas);
    for (size_t n = 2; n < linhas.size(); ++n) {
        const std::string& linha = linhas[n];
        std::string rotulo, valor = linha;
        const size_t doisPontos = linha.find(':');
        if (versao == versaoAtual && doisPontos != std::string::npos) {
            rotulo = linha.substr(0, doisPontos + 1);
            valor = linha.substr(doisPontos + 1);
        }
        size_t posicao = numRotulos;
        for (size_t p = 0; p < numRotulos && !rotulo.empty(); ++p)
            if (rotulo == rotulos[p]) {
                posicao = p;
                break;
            }
        if (posicao == numRotulos) continue;

        bool deixada = false;
        if (posicao == rotuloNumMaquinas) {
            const int32_t numero = inteiroDe(valor);
            if (numero < 0 || numero >= numSlotsMaquinas) deixada = true;
            tabelaCorte.ultimaMaquina = std::clamp(numero, 0, numSlotsMaquinas - 1);
        } else if (posicao == rotuloMaquina) {
            ++l.k;
            l.j = l.i = -1;
            if (Maquina* m = l.maquina()) {
                m->nome = valor;
                maquinaLida[static_cast<size_t>(l.k)] = true;
            } else {
                deixada = true;
            }
        } else if (posicao == rotuloNumMateriais) {
            if (Maquina* m = l.maquina()) m->materiaisEmUso = inteiroDe(valor);
            else deixada = true;
            l.j = l.i = -1;
        } else if (posicao == rotuloMaterial) {
            ++l.j;
            l.i = -1;
            Maquina* m = l.maquina();
            if (m) {
                if (static_cast<size_t>(l.j) >= m->materiais.size()) m->materiais.resize(static_cast<size_t>(l.j) + 1);
                m->materiais[static_cast<size_t>(l.j)].nome = valor;
                materiaisLidos[static_cast<size_t>(l.k)] = l.j + 1;
                auto& lidas = espessurasLidas[static_cast<size_t>(l.k)];
                if (lidas.size() <= static_cast<size_t>(l.j)) lidas.resize(static_cast<size_t>(l.j) + 1, 0);
                lidas[static_cast<size_t>(l.j)] = 0;
            } else {
                deixada = true;
            }
        } else if (posicao == rotuloNumEspessuras) {
            if (Material* m = l.material()) m->espessurasEmUso = inteiroDe(valor);
            else deixada = true;
            l.i = -1;
        } else {
            const size_t indice = posicao - rotuloPrimeiroValor;
            Material* m = l.material();
            if (indice == valorAvanco && m) {
                ++l.i;
                if (static_cast<size_t>(l.i) >= m->espessuras.size()) m->espessuras.resize(static_cast<size_t>(l.i) + 1);
                espessurasLidas[static_cast<size_t>(l.k)][static_cast<size_t>(l.j)] = l.i + 1;
            }
            if (Espessura* e = l.espessura()) e->valor(indice) = numeroDe(valor);
            else deixada = true;
        }
        if (deixada) l.deixadas.push_back(linha);
    }
    for (size_t k = 0; k < numSlotsMaquinas; ++k) {
        Maquina& m = tabelaCorte.tabelaMaquinas[k];
        if (!maquinaLida[k]) continue;
        ajustarContagem(m.materiaisEmUso, m.materiais, materiaisLidos[k], m.nome, l.deixadas);
        for (size_t j = 0; j < m.materiais.size() && j < espessurasLidas[k].size(); ++j) {
            Material& material = m.materiais[j];
            ajustarContagem(material.espessurasEmUso, material.espessuras, espessurasLidas[k][j],
                            m.nome + " / " + material.nome, l.deixadas);
        }
    }
    relatarLinhasDeixadas(arquivo, l.deixadas);
}

namespace {

// The example material: sheet thickness, kerf offset, feed, power, piercing
// time and lead-in radius per thickness; the sheet, margins and prices are
// those of every thickness. Plausible starting values, to be checked on the
// machine.
struct EspessuraExemplo {
    double espessura, offset, avanco, potencia, tempoFuracao, raioEntrada;
};
constexpr EspessuraExemplo laserExemplo[] = {
    {1, 0.1, 20000, 3000, 0.1, 1}, {2, 0.1, 8000, 3000, 0.3, 2}, {3, 0.15, 4500, 3000, 0.5, 2},
    {5, 0.15, 2800, 3000, 1, 3}};
constexpr EspessuraExemplo plasmaExemplo[] = {
    {3, 0.8, 4500, 130, 0.2, 4}, {6, 1, 3000, 130, 0.5, 5}, {10, 1.2, 2000, 130, 0.8, 6}};
constexpr int32_t maquinaLaser = 0, maquinaPlasma = 2;
constexpr CodigoMensagem mensagemMaterialExemplo{414};
constexpr double densidadeAcoKgPorM2PorMm = 7.85;

void preencherExemplo(Maquina& maquina, std::span<const EspessuraExemplo> espessuras, double distanciaPecas) {
    Material material;
    material.nome = aparar(obterMensagemCorte(mensagemMaterialExemplo));
    material.espessuras.clear();
    for (const EspessuraExemplo& x : espessuras) {
        Espessura e;
        e.espessura = x.espessura;
        e.offset = x.offset;
        e.avanco = x.avanco;
        e.potencia = x.potencia;
        e.tempoFuracao = x.tempoFuracao;
        e.comprimentoChapa = 3000;
        e.larguraChapa = 1500;
        e.raioEntrada = x.raioEntrada;
        e.margemChapa = 10;
        e.quadrante = 1;
        e.distanciaPecas = distanciaPecas;
        e.pesoPorM2 = densidadeAcoKgPorM2PorMm * x.espessura;
        e.precoPorKg = 1;
        material.espessuras.push_back(e);
    }
    material.espessurasEmUso = static_cast<int32_t>(material.espessuras.size());
    maquina.materiais = {material};
    maquina.materiaisEmUso = 1;
}

}  // namespace

bool instalarMaquinasExemplo() {
    if (plataforma::existeArquivo(arquivoMaquinas())) return false;
    const TabelaMaquinas anterior = tabelaCorte;
    definirMaquinasPadrao();
    preencherExemplo(tabelaCorte.tabelaMaquinas[maquinaLaser], laserExemplo, 5);
    preencherExemplo(tabelaCorte.tabelaMaquinas[maquinaPlasma], plasmaExemplo, 10);
    // Every machine goes into the file, so that all four names are there.
    tabelaCorte.ultimaMaquina = numSlotsMaquinas - 1;
    if (gravarMaquinas()) return true;
    tabelaCorte = anterior;
    return false;
}

bool gravarMaquinas() {
    const auto rotulos = montarRotulos();
    std::string conteudo;
    auto linha = [&](const std::string& texto) { conteudo += texto + "\r\n"; };
    auto contagem = [](int32_t n, size_t slots) { return std::clamp<int32_t>(n, 0, static_cast<int32_t>(slots)); };
    linha(cabecalhoMaquinas);
    linha(mostrarTecnologiaNoInicio != 0 ? "1" : "0");
    const int32_t ultimaMaquina = std::clamp(tabelaCorte.ultimaMaquina, 0, numSlotsMaquinas - 1);
    linha(rotulos[rotuloNumMaquinas] + std::to_string(ultimaMaquina));
    for (int32_t k = 0; k <= ultimaMaquina; ++k) {
        const Maquina& m = tabelaCorte.tabelaMaquinas[static_cast<size_t>(k)];
        const int32_t materiaisEmUso = contagem(m.materiaisEmUso, m.materiais.size());
        linha(separadorMaquina);
        linha(rotulos[rotuloMaquina] + semQuebrasDeLinha(m.nome));
        linha(rotulos[rotuloNumMateriais] + std::to_string(materiaisEmUso));
        for (int32_t j = 0; j < materiaisEmUso; ++j) {
            const Material& material = m.materiais[static_cast<size_t>(j)];
            const int32_t espessurasEmUso = contagem(material.espessurasEmUso, material.espessuras.size());
            linha(separadorMaterial);
            linha(rotulos[rotuloMaterial] + semQuebrasDeLinha(material.nome));
            linha(rotulos[rotuloNumEspessuras] + std::to_string(espessurasEmUso));
            for (int32_t i = 0; i < espessurasEmUso; ++i) {
                const Espessura& e = material.espessuras[static_cast<size_t>(i)];
                linha(separadorEspessura);
                for (size_t indice : ordemValores)
                    linha(rotulos[rotuloPrimeiroValor + indice] + formatarNumero(e.valor(indice), "...3.."));
            }
        }
    }
    linha(separadorMaquina);
    linha(std::to_string(tabelaCorte.maquinaAtual));
    linha(std::to_string(tabelaCorte.materialAtual));
    linha(std::to_string(tabelaCorte.espessuraAtual));
    return gravarArquivoDeAjustes(arquivoMaquinas(), conteudo);
}
