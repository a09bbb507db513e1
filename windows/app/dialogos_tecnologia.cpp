// The technology statements composed from dialogs: each builder asks for its
// values, composes one line from the cutting keywords of the current
// language and stores it through the line interpreter, asking again while
// the statement is refused.
#include "windows/app/dialogos_tecnologia.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "windows/app/aba_tecnologia.h"
#include "windows/app/dialogo_configuracao.h"
#include "windows/app/dialogo_parametros.h"
#include "kernel/geometry/formatacao.h"
#include "language/interpretador.h"
#include "language/intervalos.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "vocabulary/palavras_tecnologia.h"
#include "model/documento.h"
#include "model/elemento.h"
#include "platform/controles.h"
#include "platform/dialogos_comuns.h"
#include "statements/settings/tabela_maquinas.h"
#include "statements/technology/estado_cl.h"
#include "statements/technology/mensagens_tecnologia.h"
#include "texts/erros.h"
#include "texts/listas.h"
#include "texts/texto.h"

std::vector<std::string> respostasTecnologia(51);

namespace {

constexpr float mensagemNaoHabilitada = 37;
constexpr float mensagemFerramentaNaoDefinida = 19;
constexpr float mensagemChapaJaDefinida = 600;
constexpr const char* separadorCorte = "'=======";

std::vector<std::string>& respostas() {
    if (respostasTecnologia.size() < 51) respostasTecnologia.resize(51);
    return respostasTecnologia;
}

void esvaziar(size_t de, size_t ate) {
    auto& r = respostas();
    for (size_t k = de; k <= ate && k < r.size(); ++k) r[k].clear();
}

std::string palavra(int32_t numero, int32_t grupo) { return obterPalavraTecnologia(numero, grupo); }

std::string tresDecimais(double valor) { return formatarNumero(valor, "...3.."); }

bool positivo(const std::string& texto) { return !texto.empty() && std::strtod(texto.c_str(), nullptr) > 0; }

// The selected machine, material and thickness of the cutting table: the
// defaults of the dialogs. A selection outside the table gives empty names
// and zeros.
struct Tecnologia {
    std::string maquina, material;
    Espessura valores;
};
Tecnologia tecnologiaSelecionada() {
    Tecnologia t;
    const TabelaMaquinas& tc = tabelaCorte;
    if (tc.maquinaAtual < 0 || tc.maquinaAtual >= numSlotsMaquinas) return t;
    const Maquina& maquina = tc.tabelaMaquinas[static_cast<size_t>(tc.maquinaAtual)];
    t.maquina = maquina.nome;
    if (tc.materialAtual < 0 || static_cast<size_t>(tc.materialAtual) >= maquina.materiais.size()) return t;
    const Material& material = maquina.materiais[static_cast<size_t>(tc.materialAtual)];
    t.material = material.nome;
    if (tc.espessuraAtual < 0 || static_cast<size_t>(tc.espessuraAtual) >= material.espessuras.size()) return t;
    t.valores = material.espessuras[static_cast<size_t>(tc.espessuraAtual)];
    return t;
}

// Shows the cutting table `tabela` on `r`; false after a cancel.
bool pedir(const std::string& tabela, std::vector<std::string>& r) {
    std::string chave = tabela, mascara;
    return mostrarDialogoParametros(chave, r, 1, mascara) && !(r.size() > 1 && r[1] == "\x1b");
}

// Stores `linha` in the program; false when the interpreter or the
// technology handler refused it (each has said why).
bool armazenar(const std::string& linha) {
    erroTecnologia = 0;
    const bool aceita = executarLinha(linha, -1) == 0 && erroTecnologia == 0;
    erroTecnologia = 0;
    return aceita;
}

// Nothing moves before a tool: message 19, then the tool's dialog.
bool exigirFerramenta() {
    if (!chaveNoFerramenta.empty()) return true;
    mostrarErroTecnologia(mensagemFerramentaNaoDefinida, "", "");
    erroTecnologia = 0;
    subCodigoErroTecnologia = 0;
    return montarComandoFDEF();
}

// The first number no cut statement of the program uses.
int32_t primeiroCorteLivre() {
    const std::string nome = maiusculas(palavra(30, 1));
    std::vector<bool> usados(1);
    const Programa& programa = documentoAtual.programa;
    for (int32_t i = 1; i <= programa.numLinhas && static_cast<size_t>(i) < programa.linhas.size(); ++i) {
        const std::string texto = maiusculas(aparar(programa.linhas[static_cast<size_t>(i)].texto));
        if (nome.empty() || texto.compare(0, nome.size(), nome) != 0) continue;
        size_t fim = nome.size();
        while (fim < texto.size() && std::isdigit(static_cast<unsigned char>(texto[fim]))) ++fim;
        if (fim == nome.size() || fim - nome.size() > 6) continue;
        const size_t n = std::stoul(texto.substr(nome.size(), fim - nome.size()));
        if (usados.size() <= n) usados.resize(n + 1);
        usados[n] = true;
    }
    for (size_t n = 1; n < usados.size(); ++n)
        if (!usados[n]) return static_cast<int32_t>(n);
    return static_cast<int32_t>(std::max<size_t>(usados.size(), 1));
}

}  // namespace

bool montarAtribuicaoTecnologia(AtribuicaoTecnologia tipo) {
    struct Forma {
        int32_t palavra;
        float mensagem;
    };
    static constexpr Forma formas[] = {{21, 117}, {38, 115}, {37, 116}};
    const Forma& forma = formas[static_cast<size_t>(tipo)];
    auto& r = respostas();
    if (tipo != AtribuicaoTecnologia::comandoEspecial) r[2].clear();
    while (true) {
        std::string resposta;
        if (!plataforma::mostrarEntrada(obterMensagemCorte(forma.mensagem), "Orvane", r[2], resposta)) return false;
        if (aparar(resposta).empty()) return false;
        if (armazenar(palavra(forma.palavra, 1) + " = " + resposta)) return true;
        r[2] = resposta;
    }
}

bool montarComandoFDEF() {
    auto& r = respostas();
    esvaziar(1, 20);
    const Tecnologia t = tecnologiaSelecionada();
    r[1] = t.maquina;
    r[5] = tresDecimais(t.valores.offset);
    if (t.valores.avanco > 0) r[6] = tresDecimais(t.valores.avanco);
    if (t.valores.potencia > 0) r[7] = tresDecimais(t.valores.potencia);
    bool aceita = false;
    while (!aceita && pedir("FDEF", r)) {
        std::string linha = palavra(45, 1) + " = ";
        // The process follows the technology's name: laser, oxy-fuel,
        // plasma, water-jet; another name gives none.
        static constexpr int32_t processos[] = {20, 16, 14, 8};
        const std::string nome = maiusculas(r[1]);
        for (int i = 0; i < 4; ++i) {
            if (nome == maiusculas(obterMensagemCorte(static_cast<float>(410 + i)))) {
                linha += palavra(processos[i], 21);
                break;
            }
        }
        // The diameter is twice the kerf; a kerf that is no number goes as
        // typed, so that the statement says what is wrong with it.
        const double kerf = lerComprimento(r[5]);
        linha += " , " + palavra(1, 21) + " " + (kerf == valorAusente ? r[5] : tresDecimais(2 * kerf));
        if (!r[6].empty()) linha += ", " + palavra(2, 21) + " " + r[6];
        if (!r[7].empty()) linha += ", " + palavra(3, 21) + " " + r[7];
        aceita = armazenar(linha);
    }
    esvaziar(1, 20);
    return aceita;
}

namespace {
// The feed and M-function statements: the keyword and the one value.
bool montarComandoValor(const char* tabela, int32_t numeroPalavra) {
    auto& r = respostas();
    esvaziar(0, 20);
    while (pedir(tabela, r))
        if (armazenar(palavra(numeroPalavra, 1) + " " + r[1])) return true;
    return false;
}
}  // namespace

bool montarComandoAVAN() { return montarComandoValor("AVAN", 34); }
bool montarComandoINSM() { return montarComandoValor("INSM", 33); }

bool montarComandoPeca() {
    auto& r = respostas();
    esvaziar(1, 20);
    const Tecnologia t = tecnologiaSelecionada();
    const Espessura& v = t.valores;
    r[1] = tresDecimais(v.espessura);
    r[2] = tresDecimais(v.comprimentoChapa);
    r[3] = tresDecimais(v.larguraChapa);
    r[6] = t.material;
    r[7] = tresDecimais(v.raioEntrada);
    r[8] = tresDecimais(v.margemChapa);
    r[9] = tresDecimais(v.quadrante);
    r[10] = tresDecimais(v.distanciaPecas);
    // The sheet's outline chosen in the technology choice: a drawn profile
    // (its reference with the mark "*", before or after it) or a remnant of
    // the remnant bank (its name).
    if (!sobraDeChapa.empty()) {
        std::string referencia = sobraDeChapa;
        if (referencia.front() == '*') referencia.erase(0, 1);
        else if (referencia.back() == '*') referencia.pop_back();
        r[4] = aparar(referencia);
    }
    while (true) {
        if (!pedir("PECA", r) || r[1].empty()) {
            esvaziar(1, 20);
            return false;
        }
        if (!r[4].empty()) {
            // A sheet cut from a drawn profile is not composed here yet.
            reportarErro(mensagemNaoHabilitada, palavraChave(kw::ELEM_PF), "", "", true);
            continue;
        }
        std::string linha = palavra(18, 1);
        if (!r[6].empty()) linha += ", " + r[6];
        linha += ", " + palavra(3, 10) + " " + r[1];
        linha += ", " + palavra(8, 10) + " " + r[2];
        linha += ", " + palavra(9, 10) + " " + r[3];
        static constexpr std::pair<size_t, int32_t> opcionais[] = {{7, 11}, {8, 12}, {9, 13}, {10, 14}};
        for (const auto& [resposta, numero] : opcionais)
            if (positivo(r[resposta])) linha += ", " + palavra(numero, 10) + " " + r[resposta];
        if (!armazenar(linha)) continue;
        const bool ferramenta = montarComandoFDEF();
        // The whole sheet in view; a change of view is no line of the
        // program, so the zoom runs without being stored.
        executarLinha(palavraChave(kw::VOT), 0);
        esvaziar(1, 20);
        return ferramenta;
    }
}

bool montarComandoOrigemCorte() {
    if (!exigirFerramenta()) return false;
    auto& r = respostas();
    esvaziar(0, 20);
    while (pedir("ORIGEMCORTE", r)) {
        std::string linha = palavra(71, 1) + ", " + palavra(2, 6) + r[1];
        if (!r[2].empty()) linha += ", " + palavra(3, 6) + r[2];
        if (!r[3].empty()) linha += ", " + palavra(1, 6) + " " + r[3];
        if (armazenar(linha)) return true;
    }
    return false;
}

bool montarComandoPDEF() {
    auto& r = respostas();
    esvaziar(0, 40);
    bool aceita = false;
    while (!aceita && pedir("PDEF", r)) {
        std::string linha = palavra(9, 1) + " " + r[1];
        if (!r[2].empty()) linha += ",  " + palavra(1, 8) + " " + r[2];
        for (int32_t k = 3; k <= 6; ++k)
            if (!r[static_cast<size_t>(k)].empty())
                linha += ", " + palavra(k - 1, 8) + " " + r[static_cast<size_t>(k)];
        if (!r[7].empty()) linha += ", " + palavra(6, 8) + " 1";
        aceita = armazenar(linha);
    }
    esvaziar(0, 40);
    return aceita;
}

void montarComandoMovimento(int32_t tipo, int32_t incremental) {
    if ((tipo != 0 && tipo != 1) || (incremental != 0 && incremental != 1)) return;
    // Rapid or working feed, absolute or incremental: table and keyword.
    static constexpr std::pair<const char*, int32_t> formas[2][2] = {{{"MVR", 25}, {"MVRI", 27}},
                                                                     {{"MVT", 24}, {"MVTI", 26}}};
    const auto& [tabela, numero] = formas[tipo][incremental];
    std::vector<std::string> r(8);
    while (pedir(tabela, r)) {
        std::string linha = palavra(numero, 1) + ", " + r[1];
        if (!r[2].empty()) linha += ", " + r[2];
        if (r.size() > 3 && !r[3].empty()) linha += ", " + palavra(2, 21) + r[3];
        if (armazenar(linha)) return;
    }
}

bool montarComandoCortar() {
    auto& r = respostas();
    esvaziar(1, 40);
    const Tecnologia t = tecnologiaSelecionada();
    r[13] = r[14] = r[16] = "#";
    r[4] = tresDecimais(diametroFerramenta / 2);
    r[7] = "1";
    r[10] = tresDecimais(t.valores.tempoFuracao);
    r[11] = tresDecimais(t.valores.tempoAquecimento);
    r[41] = "#";
    r[45] = tresDecimais(t.valores.raioEntrada != 0 ? t.valores.raioEntrada : diametroFerramenta / 2);
    r[21] = "#";
    r[31] = "#";
    const auto marcada = [&r](size_t k) { return !r[k].empty(); };
    while (true) {
        subCodigoErroTecnologia = 0;
        if (!pedir("CORTAR", r)) return false;
        std::string argumentos;
        std::string perfis = maiusculas(r[1]);
        removerEspacos(perfis);
        if (!perfis.empty()) argumentos += "," + perfis;
        if (marcada(12)) argumentos += "," + palavra(10, 13);
        // Without a profile there is nothing to cut: the panel asks again.
        if (argumentos.empty()) continue;
        if (marcada(28)) {
            // The continuous cut's entry point is not composed here yet.
            reportarErro(mensagemNaoHabilitada, palavra(19, 13), "", "", true);
            continue;
        }
        const std::string ot = palavra(9, 13);
        if (marcada(21)) argumentos += "," + ot + "0";
        else if (marcada(22)) argumentos += "," + ot + "-1";
        else if (marcada(23)) argumentos += "," + ot + "-2";
        else if (marcada(24)) argumentos += "," + ot + tresDecimais(std::abs(std::strtod(r[24].c_str(), nullptr)));
        else if (marcada(25)) argumentos += "," + ot + "-3";
        else argumentos += "," + palavra(17, 13);
        const std::string cc = palavra(12, 13);
        if (marcada(31)) argumentos += "," + cc + "1";
        else if (marcada(32)) argumentos += "," + cc + "2";
        else if (marcada(33)) argumentos += "," + cc + "3";
        if (positivo(r[35])) argumentos += "," + palavra(15, 13) + r[35];
        if (positivo(r[36])) argumentos += "," + palavra(16, 13) + r[36];
        if (marcada(26)) argumentos += "," + palavra(11, 13);
        argumentos = aparar(argumentos).substr(1);
        normalizarLinha(argumentos);

        std::string linha = palavra(30, 1) + std::to_string(primeiroCorteLivre()) + " = " + argumentos;
        if (marcada(4)) linha += ", " + palavra(24, 26) + " " + r[4];
        if (marcada(5)) linha += ", " + palavra(23, 26) + (marcada(6) ? " " + r[6] : "");
        if (r[7] == "1") linha += ", " + palavra(11, 26);
        if (marcada(9) || marcada(15))
            linha += ", " + palavra(17, 30) + " " + r[10] + ", " + palavra(18, 30) + " " + r[11];
        if (marcada(15)) linha += ", " + palavra(35, 30);
        if (marcada(13) && marcada(45)) {
            static constexpr kw::Celula entradas[] = {kw::ARCO, kw::GOTA, kw::MEIAGOTA, kw::RETA};
            for (size_t i = 0; i < 4; ++i) {
                if (!marcada(41 + i)) continue;
                linha += ", " + palavraChave(entradas[i]) + r[45];
                break;
            }
        }
        // The separator before a refused statement stays for the next try,
        // so a refusal leaves no pair of empty separators behind.
        const Programa& programa = documentoAtual.programa;
        const bool separado = programa.numLinhas >= 1 && static_cast<size_t>(programa.numLinhas) < programa.linhas.size() &&
                              programa.linhas[static_cast<size_t>(programa.numLinhas)].texto == separadorCorte;
        if (!separado) executarLinha(separadorCorte, -1);
        if (!armazenar(linha)) continue;
        if (!r[17].empty()) executarLinha(palavra(19, 37) + ", " + r[17], 0);
        executarLinha(separadorCorte, -1);
        return true;
    }
}

void executarBotaoTecnologia(const std::string& chave) {
    if (chave == "r1") {
        montarAtribuicaoTecnologia(AtribuicaoTecnologia::identificacao);
    } else if (chave == "r2") {
        if (chapaDefinida > 0) {
            mostrarErroTecnologia(mensagemChapaJaDefinida, "", "");
            erroTecnologia = 0;
            return;
        }
        // The technology first: machine, material and thickness, or a drawn
        // profile as the sheet when there is one.
        botaoUsarPerfil().definirHabilitado(documentoAtual.numPerfis > 0);
        showTecnologia();
        if (etiquetaConfiguracao == "ok") montarComandoPeca();
    } else if (chave == "r3") {
        montarComandoPDEF();
    } else if (chave == "r4") {
        montarComandoFDEF();
    } else if (chave == "r5") {
        montarComandoAVAN();
    } else if (chave == "r6") {
        montarAtribuicaoTecnologia(AtribuicaoTecnologia::blocoMaquina);
    } else if (chave == "r7") {
        montarComandoINSM();
    } else if (chave == "r8") {
        montarAtribuicaoTecnologia(AtribuicaoTecnologia::comandoEspecial);
    } else if (chave == "r9") {
        montarComandoOrigemCorte();
    }
}

bool executarBotaoCorte(const std::string& chave) {
    if (chave == "r3" || chave == "r4") return true;
    // Marking and the catalogued profiles' cut are not composed here yet.
    if (chave != "r1" && !(chave >= "r5" && chave <= "r8" && chave.size() == 2)) return false;
    if (!exigirFerramenta()) return true;
    if (chave == "r1") {
        montarComandoCortar();
    } else {
        const int32_t n = chave[1] - '5';
        montarComandoMovimento(n % 2, n / 2);
    }
    return true;
}
