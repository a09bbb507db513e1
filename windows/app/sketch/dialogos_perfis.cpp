// The dialog commands of the Profiles bar and the profile-operations bar:
// each composes one statement from the parameter panel's answers (and the
// profiles picked on the sketch where the command picks) and stores it; the
// entry and addition lines open their dialogs again from the stored text.
#include "windows/app/sketch/dialogos_perfis.h"

#include "windows/app/sketch/definicao_perfil.h"

#include <algorithm>

#include "kernel/geometry/elementos.h"
#include "kernel/geometry/formatacao.h"
#include "kernel/profiles/perfis.h"
#include "language/interpretador.h"
#include "language/linha.h"
#include "model/documento.h"
#include "model/selecao.h"
#include "platform/widgets/cursor.h"
#include "statements/profiles/inversao.h"
#include "statements/technology/estado_cl.h"
#include "texts/erros.h"
#include "texts/codigo_mensagem.h"
#include "texts/texto.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "windows/app/dialogs/dialogo_parametros.h"
#include "windows/app/main/selecao_janela.h"
#include "windows/app/banks/visualizador_banco.h"
#include "windows/app/sketch/comando_alivio.h"
#include "windows/app/sketch/comando_hachura.h"
#include "windows/app/sketch/comandos_perfis.h"
#include "windows/app/sketch/teste_areas.h"
#include "windows/app/technology/dialogos_tecnologia.h"
#include "drawing/redesenho.h"
#include "windows/view/selecao.h"

std::vector<std::string> respostasEntradaPerfil(21);

namespace {

constexpr ModoLinha modoGravar = ModoLinha::gravar;
constexpr int32_t mascaraPerfis = 16;
constexpr int32_t tipoPontoNovo = 1;
constexpr CodigoMensagem erroSintaxe{113};
constexpr CodigoMensagem erroEspessuraFalta{64};

bool pedir(EstadoJanela& estado, const char* secao, std::vector<std::string>& respostas) {
    if (respostas.size() < 21) respostas.resize(21);
    std::string chave = secao, mascara;
    return mostrarDialogoParametros(estado, chave, respostas, 0, mascara);
}

std::string kwd(kw::Celula c) { return palavraChave(c); }

// The comma-separated items of a list answer, trimmed, empty ones left out.
std::vector<std::string> itens(const std::string& lista) {
    std::vector<std::string> r;
    size_t de = 0;
    while (de <= lista.size()) {
        size_t ate = lista.find(',', de);
        if (ate == std::string::npos) ate = lista.size();
        const std::string item = aparar(lista.substr(de, ate - de));
        if (!item.empty()) r.push_back(item);
        de = ate + 1;
    }
    return r;
}

// The number after the profile keyword at the start of a profile list
// ("PF12,PF13" gives 12); 0 when the list does not start with a profile.
int32_t primeiroPerfil(const std::string& lista) {
    const std::string pf = kwd(kw::ELEM_PF);
    const std::string t = maiusculas(aparar(lista));
    if (t.compare(0, pf.size(), pf) != 0) return 0;
    const double n = lerNumeroInicial(t.substr(pf.size()));
    return n >= 1 && n < 1e9 ? static_cast<int32_t>(n) : 0;
}

// A word of a stored line that its dialog does not show, kept to be
// written back after the statement the dialog composes: confirming a dialog
// never loses part of the line.
void guardarPalavra(std::string& mantidas, const Token& t) { mantidas += ", " + aparar(t.texto); }

// The tokens of a statement's text; false when it does not read.
bool tokens(const std::string& texto, LinhaPrograma& linha) {
    linha = LinhaPrograma{};
    linha.texto = texto;
    return analisarLinha(linha, false) == 0 && linha.tokensEmUso >= 1;
}

// The picks of a fillet or chamfer: one statement for each picked profile,
// made by `compor` from the profile's reference.
template <typename Compor>
void aplicarAosPerfisEscolhidos(EstadoJanela& estado, Compor compor) {
    for (;;) {
        bool cancelado = false;
        const std::string referencia = escolherPerfil(estado, cancelado);
        if (cancelado) break;
        if (!referencia.empty()) executarLinha(compor(referencia), modoGravar);
        referenciaSelecionada.clear();
        limparMarcas();
    }
    referenciaSelecionada.clear();
    limparMarcas();
}

}  // namespace

// ----------------------------------------------------------------- scale

void montarComandoPFESC(EstadoJanela& estado) {
    std::vector<std::string> r(21);
    for (;;) {
        if (!pedir(estado, "PFESC", r)) return;
        std::string linha;
        const auto juntar = [&linha](const std::string& parte) { linha += ", " + parte; };
        if (!r[1].empty()) juntar(r[1]);
        if (!r[2].empty()) juntar(r[2]);
        if (!r[3].empty()) juntar(kwd(kw::XESC) + r[3]);
        if (!r[4].empty()) juntar(kwd(kw::YESC) + r[4]);
        if (!r[5].empty()) juntar(kwd(kw::CIL) + r[5]);
        // The displaced profiles and points lose their own keyword ("PF4"
        // is written "REPF4", "P7" "REP7").
        for (const std::string& item : itens(r[6])) juntar(kwd(kw::REPF) + item.substr(std::min<size_t>(2, item.size())));
        for (const std::string& item : itens(r[7])) juntar(kwd(kw::PFESC_REP) + item.substr(1));
        const bool algo = !r[1].empty() || !r[2].empty() || !r[6].empty() || !r[7].empty();
        const bool fator = !r[3].empty() || !r[4].empty();
        if (!algo || !fator) {
            reportarErro(erroSintaxe, "", "", "", true);
            continue;
        }
        if (executarLinha(kwd(kw::PFESC) + linha, modoGravar) == 0) return;
    }
}

// ----------------------------------------------------------------- fillet and chamfer

void montarComandoLRR(EstadoJanela& estado) {
    std::vector<std::string> r(21);
    if (!pedir(estado, "LRR", r) || r[1].empty()) return;
    std::string raios = ", " + kwd(kw::MEDIDA_RE) + r[1];
    // A displacement alone still names the inner radius, as 0.
    if (!r[2].empty()) raios += ", " + kwd(kw::MEDIDA_RI) + r[2];
    else if (!r[3].empty()) raios += ", " + kwd(kw::MEDIDA_RI) + "0";
    if (!r[3].empty()) raios += ", " + kwd(kw::PFENT_D) + r[3];
    aplicarAosPerfisEscolhidos(estado, [&raios](const std::string& perfil) { return perfil + raios; });
}

void montarComandoPFCH(EstadoJanela& estado) {
    std::vector<std::string> r(21);
    if (!pedir(estado, "PFCH", r) || r[1].empty()) return;
    const std::string lados = ", " + kwd(kw::PFEL_CH) + ", " + kwd(kw::PONTO_D) + r[1] + ", " + kwd(kw::PONTO_D) +
                              (r[2].empty() ? r[1] : r[2]);
    aplicarAosPerfisEscolhidos(estado, [&lados](const std::string& perfil) { return perfil + lados; });
}

// ----------------------------------------------------------------- entry

bool montarLinhaEPF(std::string& texto, const std::vector<std::string>& a) {
    const auto dado = [&a](size_t k) { return k < a.size() && !a[k].empty(); };
    texto = a.empty() ? std::string() : a[0];
    const auto juntar = [&texto](const std::string& parte) { texto += ", " + parte; };
    const std::pair<size_t, kw::Celula> tipos[] = {
        {1, kw::GOTA}, {2, kw::MEIAGOTA}, {3, kw::RETA}, {4, kw::ARCO}};
    for (const auto& [k, c] : tipos)
        if (dado(k)) juntar(kwd(c));
    if (dado(5)) juntar(a[5]);
    if (dado(6)) juntar(a[6]);
    if (dado(19)) juntar(kwd(kw::ELEM_P) + "0");
    if (dado(7)) juntar(kwd(kw::PFENT_A) + a[7]);
    if (dado(8)) juntar(kwd(kw::PFENT_R) + a[8]);
    if (dado(9)) juntar(kwd(kw::PFENT_D) + a[9]);
    if (dado(10)) juntar(kwd(kw::DEP_INT));
    if (dado(11)) juntar(kwd(kw::DEP_EXT));
    return true;
}

namespace {

// The result's name: the first listed profile when "Cancel" is ticked (it is
// replaced), else a new profile.
std::string nomeResultadoEntrada(const std::vector<std::string>& r) {
    if (!r[20].empty())
        if (const int32_t n = primeiroPerfil(r[5])) return kwd(kw::ELEM_PF) + std::to_string(n);
    return gerarNomeAutomaticoElemento(tipoPerfil);
}

}  // namespace

void montarComandoEPF(EstadoJanela& estado) {
    std::vector<std::string>& lembradas = respostasEntradaPerfil;
    if (lembradas.size() < 21) lembradas.resize(21);
    if (lembradas[0].empty()) {
        // Drop, the side left to the statement, the listed profiles replaced.
        lembradas.assign(21, "");
        lembradas[1] = "#";
        lembradas[20] = "#";
        lembradas[0] = "1";
    }
    std::vector<std::string> r(21);
    for (size_t i = 1; i <= 20; ++i) r[i] = lembradas[i];
    for (;;) {
        // The profiles and points are never remembered.
        r[5].clear();
        r[6].clear();
        if (!pedir(estado, "EPF", r)) return;
        r[0] = nomeResultadoEntrada(r);
        std::string linha;
        montarLinhaEPF(linha, r);
        executarLinha(linha, modoGravar);
        for (size_t i = 1; i <= 20; ++i) lembradas[i] = r[i];
        redesenhar();
    }
}

bool ehLinhaEntrada(const std::string& texto) {
    LinhaPrograma linha;
    if (!tokens(texto, linha) || linha.tokensEmUso < 2 || linha.token(1).nome != kwd(kw::ELEM_PF)) return false;
    const Token& t = linha.token(2);
    for (kw::Celula c : {kw::GOTA, kw::MEIAGOTA, kw::RETA, kw::ARCO})
        if (ehPalavraChave(t, c)) return true;
    return false;
}

bool editarLinhaEPF(EstadoJanela& estado, const std::string& texto, std::string& novo) {
    LinhaPrograma linha;
    if (!tokens(texto, linha)) return false;
    std::vector<std::string> r(21);
    r[0] = aparar(linha.token(1).texto);
    r[10] = "#";
    std::string mantidas;
    for (int32_t k = 2; k <= linha.tokensEmUso; ++k) {
        const Token& t = linha.token(k);
        const std::string depois = t.texto.substr(std::min(t.nomeDigitado.size(), t.texto.size()));
        if (ehPalavraChave(t, kw::GOTA)) r[1] = "#";
        else if (ehPalavraChave(t, kw::MEIAGOTA)) r[2] = "#";
        else if (ehPalavraChave(t, kw::RETA)) r[3] = "#";
        else if (ehPalavraChave(t, kw::ARCO)) r[4] = "#";
        else if (ehPalavraChave(t, kw::ELEM_PF)) r[5] += ", " + aparar(t.texto);
        else if (ehPalavraChave(t, kw::ELEM_P)) r[6] += ", " + aparar(t.texto);
        else if (ehPalavraChave(t, kw::PFENT_A)) r[7] = aparar(depois);
        else if (ehPalavraChave(t, kw::PFENT_R)) r[8] = aparar(depois);
        else if (ehPalavraChave(t, kw::PFENT_D)) r[9] = aparar(depois);
        else if (ehPalavraChave(t, kw::DEP_EXT)) {
            r[10].clear();
            r[11] = "#";
        } else if (!ehPalavraChave(t, kw::DEP_INT)) guardarPalavra(mantidas, t);
    }
    for (size_t k : {5, 6})
        if (r[k].size() >= 2) r[k].erase(0, 2);
    // The result replacing the first listed profile is the "Cancel" tick.
    const std::vector<std::string> lista = itens(r[5]);
    if (!lista.empty() && maiusculas(lista[0]) == maiusculas(r[0])) r[20] = "#";
    if (!pedir(estado, "EPF", r)) return false;
    if (!r[20].empty())
        if (const int32_t n = primeiroPerfil(r[5])) r[0] = kwd(kw::ELEM_PF) + std::to_string(n);
    montarLinhaEPF(novo, r);
    novo += mantidas;
    return true;
}

// ----------------------------------------------------------------- angle and attributes

void montarComandoPFANG(EstadoJanela& estado) {
    if (estadoCorte.espessuraChapa == 0) {
        reportarErro(erroEspessuraFalta, "", "", "", true);
        if (!montarComandoPeca(estado)) return;
    }
    std::vector<std::string> r(21);
    r[20] = "#";
    for (;;) {
        if (!pedir(estado, "PFANG", r)) return;
        const int32_t n = primeiroPerfil(r[1]);
        const int32_t numero = !r[20].empty() && n > 0 ? n : obterPrimeiroIndiceLivre(tipoPerfil);
        std::string linha = kwd(kw::ANGPF) + std::to_string(numero) + ", " + r[1];
        if (r[1].find(',') != std::string::npos) linha += ", " + kwd(kw::ANGPF_E) + "1, " + r[2];
        else linha += ", " + r[2];
        if (!r[3].empty()) linha += ", " + kwd(kw::ANGPF_PFI);
        if (executarLinha(linha, modoGravar) == 0) return;
    }
}

void montarComandoATRPF(EstadoJanela& estado) {
    std::vector<std::string> r(21);
    if (!pedir(estado, "ATRPF", r)) return;
    std::string linha = kwd(kw::PFATR) + ", " + r[1];
    const std::pair<size_t, kw::Celula> partes[] = {{2, kw::ZTOPO}, {3, kw::ZBASE}, {4, kw::PFATR_COR}};
    for (const auto& [k, c] : partes)
        if (!r[k].empty()) linha += ", " + kwd(c) + r[k];
    executarLinha(linha, modoGravar);
}

// ----------------------------------------------------------------- addition line

bool ehLinhaSoma(const std::string& texto) {
    LinhaPrograma linha;
    return tokens(texto, linha) && linha.tokensEmUso >= 2 && linha.token(1).nome == kwd(kw::ELEM_PF) &&
           ehPalavraChave(linha.token(2), kw::PFOP_SOMA);
}

bool editarLinhaPFSUM(EstadoJanela& estado, const std::string& texto, std::string& novo) {
    LinhaPrograma linha;
    if (!tokens(texto, linha)) return false;
    std::vector<std::string> r(21);
    r[0] = aparar(linha.token(1).texto);
    // Every operand goes into the list, the turned ones (PFI) too, and the
    // options the dialog does not show (an offset, NA) are written back as
    // they were: confirming the dialog unchanged never loses part of the line.
    std::string opcoes;
    for (int32_t k = 3; k <= linha.tokensEmUso; ++k) {
        const Token& t = linha.token(k);
        if (ehPalavraChave(t, kw::ELEM_PF) || ehPalavraChave(t, kw::DEP_PFI))
            r[1] += (r[1].empty() ? "" : ", ") + aparar(t.texto);
        else if (ehPalavraChave(t, kw::CANC)) r[2] = "#";
        else opcoes += ", " + aparar(t.texto);
    }
    if (!pedir(estado, "PFSUM", r)) return false;
    novo = r[0] + ", " + kwd(kw::PFOP_SOMA) + ", " + r[1] + opcoes;
    if (!r[2].empty()) novo += ", " + kwd(kw::CANC);
    return true;
}

// ----------------------------------------------------------------- repetitions

namespace {

// The repetition statement from the dialog's answers under the name r[0];
// `formaREP` writes the shape keyword REP after the name.
std::string comporLinhaPFREP(std::vector<std::string>& r, bool formaREP) {
    if (r[2].empty()) r[2] = "(0,0)";
    std::string texto = r[0] + (formaREP ? "," + kwd(kw::FORMA_REP) : std::string()) + "," + r[2] + "," + r[1] + "," +
                        kwd(kw::BANPF_RP) + r[3];
    if (!r[4].empty()) texto += "," + kwd(kw::BANPF_A) + r[4];
    if (!r[5].empty()) texto += "," + kwd(kw::BANPF_DX) + r[5];
    if (!r[6].empty()) texto += "," + kwd(kw::BANPF_DY) + r[6];
    if (!r[7].empty()) texto += "," + kwd(kw::PFF);
    return texto;
}

// The tokens of profile statement `texto`; false when it is no PF line.
bool linhaPF(const std::string& texto, LinhaPrograma& linha) {
    return tokens(texto, linha) && linha.tokensEmUso >= 2 && ehPalavraChave(linha.token(1), kw::ELEM_PF);
}

// The value written after an argument's name ("D10" gives "10").
std::string valorEscrito(const Token& t) { return aparar(t.sufixo); }

}  // namespace

bool montarLinhaPFREP(EstadoJanela& estado, std::vector<std::string>& r, std::string& texto, bool respondido) {
    if (r.size() < 21) r.resize(21);
    if (!respondido && !pedir(estado, "PFREP", r)) return false;
    r[0] = gerarNomeAutomaticoElemento(tipoPerfil);
    texto = comporLinhaPFREP(r, false);
    return true;
}

bool ehLinhaRepeticao(const std::string& texto) {
    LinhaPrograma linha;
    if (!linhaPF(texto, linha)) return false;
    if (ehPalavraChave(linha.token(2), kw::FORMA_REP)) return true;
    for (int32_t k = 2; k <= linha.tokensEmUso; ++k)
        if (ehPalavraChave(linha.token(k), kw::BANPF_RP)) return true;
    return false;
}

bool editarLinhaPFREP(EstadoJanela& estado, const std::string& texto, std::string& novo) {
    LinhaPrograma linha;
    if (!linhaPF(texto, linha)) return false;
    std::vector<std::string> r(21);
    const bool formaREP = ehPalavraChave(linha.token(2), kw::FORMA_REP);
    std::string mantidas;
    for (int32_t k = formaREP ? 3 : 2; k <= linha.tokensEmUso; ++k) {
        const Token& t = linha.token(k);
        if (ehPalavraChave(t, kw::ELEM_PF)) r[1] = aparar(t.texto);
        else if (ehPalavraChave(t, kw::BANPF_RP)) r[3] = valorEscrito(t);
        else if (ehPalavraChave(t, kw::BANPF_A)) r[4] = valorEscrito(t);
        else if (ehPalavraChave(t, kw::BANPF_DX) || ehPalavraChave(t, kw::PONTO_X)) r[5] = valorEscrito(t);
        else if (ehPalavraChave(t, kw::BANPF_DY) || ehPalavraChave(t, kw::PONTO_Y)) r[6] = valorEscrito(t);
        else if (ehPalavraChave(t, kw::PFF)) r[7] = "#";
        // The reference point as written; only the first one counts.
        else if (r[2].empty()) r[2] = aparar(t.texto);
        else guardarPalavra(mantidas, t);
    }
    if (r[2].empty()) r[2] = "(0,0)";
    if (!pedir(estado, "PFREP", r)) return false;
    // The line keeps its own profile number: later lines name it.
    r[0] = aparar(linha.token(1).texto);
    novo = comporLinhaPFREP(r, formaREP) + mantidas;
    return true;
}

// ----------------------------------------------------------------- cylinder

namespace {

// The cylinder statement from the dialog's answers under the name r[0].
std::string comporLinhaCIL(const std::vector<std::string>& r) {
    std::string linha = r[0] + "," + kwd(kw::CIL) + ", " + r[1] + ", " + kwd(kw::CIL_D) + r[2] + ", " +
                        kwd(kw::CIL_AO) + r[3] + ", " + kwd(kw::CIL_AI) + r[4];
    if (!r[5].empty()) linha += ", " + kwd(kw::CIL_R) + r[5];
    return linha;
}

}  // namespace

void montarComandoCIL(EstadoJanela& estado) {
    if (estadoCorte.espessuraChapa == 0) {
        reportarErro(erroEspessuraFalta, "", "", "", true);
        return;
    }
    std::vector<std::string> r(21);
    r[1] = "(0, 0)";
    r[3] = "0";
    if (!pedir(estado, "CIL", r)) return;
    r[0] = gerarNomeAutomaticoElemento(tipoPerfil);
    executarLinha(comporLinhaCIL(r), modoGravar);
}

bool ehLinhaCIL(const std::string& texto) {
    LinhaPrograma linha;
    return linhaPF(texto, linha) && ehPalavraChave(linha.token(2), kw::CIL);
}

bool editarLinhaCIL(EstadoJanela& estado, const std::string& texto, std::string& novo) {
    LinhaPrograma linha;
    if (!linhaPF(texto, linha)) return false;
    std::vector<std::string> r(21);
    std::string mantidas;
    for (int32_t k = 3; k <= linha.tokensEmUso; ++k) {
        const Token& t = linha.token(k);
        if (ehPalavraChave(t, kw::CIL_D)) r[2] = valorEscrito(t);
        else if (ehPalavraChave(t, kw::CIL_AO)) r[3] = valorEscrito(t);
        else if (ehPalavraChave(t, kw::CIL_AI)) r[4] = valorEscrito(t);
        else if (ehPalavraChave(t, kw::CIL_R)) r[5] = valorEscrito(t);
        else if (r[1].empty()) r[1] = aparar(t.texto);
        else guardarPalavra(mantidas, t);
    }
    if (!pedir(estado, "CIL", r)) return false;
    r[0] = aparar(linha.token(1).texto);
    novo = comporLinhaCIL(r) + mantidas;
    return true;
}

CodigoMensagem pedirParametrosPFREP(EstadoJanela& estado) {
    std::vector<std::string> r(21);
    r[2] = "(0, 0)";
    std::string texto;
    if (!montarLinhaPFREP(estado, r, texto, false)) return 0;
    return executarLinha(texto, modoGravar);
}

bool montarLinhaREPGEO(EstadoJanela& estado, std::vector<std::string>& r, std::string& texto, bool respondido) {
    if (r.size() < 21) r.resize(21);
    if (!respondido && !pedir(estado, "REPGEO", r)) return false;
    if (r[2].empty()) r[2] = "(0, 0)";
    texto = kwd(kw::NEST) + "," + r[2] + "," + (r[3].empty() ? r[2] : r[3]);
    const std::pair<size_t, kw::Celula> partes[] = {{4, kw::BANPF_RP}, {5, kw::NEST_SCA}, {6, kw::BANPF_A},
                                                    {7, kw::BANPF_AI}, {8, kw::BANPF_DX}, {9, kw::BANPF_DY}};
    bool opcao = false;
    for (const auto& [k, c] : partes)
        if (!r[k].empty()) {
            texto += "," + kwd(c) + r[k];
            opcao = true;
        }
    // The statement takes as objects only what follows an option: without
    // one the geometry would be passed over, so the angle 0 (the default)
    // stands before it.
    if (!opcao) texto += "," + kwd(kw::BANPF_A) + "0";
    texto += "," + r[1];
    return true;
}

CodigoMensagem pedirParametrosREPGEO(EstadoJanela& estado) {
    std::vector<std::string> r(21);
    r[2] = r[3] = "(0, 0)";
    std::string texto;
    if (!montarLinhaREPGEO(estado, r, texto, false)) return 0;
    return executarLinha(texto, modoGravar);
}

// ----------------------------------------------------------------- barycentres and disassembly

void pedirParametrosPFPFI(EstadoJanela& estado, const std::string& chave) {
    std::vector<std::string> r(21);
    if (!pedir(estado, "PFPFI", r)) return;
    std::string linha = gerarNomeAutomaticoElemento(tipoPontoNovo);
    if (chave == "r11") linha += ", " + kwd(kw::BCA);
    else if (chave == "r12") linha += ", " + kwd(kw::BCP);
    linha += ", " + r[1];
    if (!r[2].empty()) {
        std::string ilhas = r[2];
        trocarPFporPFI(ilhas);
        linha += ", " + ilhas;
    }
    executarLinha(linha, modoGravar);
}

void desconstruirPerfilInterativo(EstadoJanela& estado) {
    bool cancelado = false;
    const std::string referencia = escolherPerfil(estado, cancelado);
    if (!referencia.empty())
        executarLinha(kwd(kw::ELEM_PF) + "0, " + referencia + ", " + kwd(kw::CANC), modoGravar);
    referenciaSelecionada.clear();
    limparMarcas();
}

// ----------------------------------------------------------------- stop points, synchronism, two profiles

namespace {

// The plane pair of the settings sits on a tab this edition never shows, so
// its upper plane is never chosen: the two-profile dialog shows the lower
// plane's picture.
constexpr bool planoAltoEscolhido = false;

}  // namespace

namespace {

std::string comporLinhaPFSTOP(const std::vector<std::string>& r) {
    std::string linha = kwd(kw::STOP) + ", " + r[1];
    if (!r[2].empty()) linha += ", " + r[2];
    return linha;
}

std::string comporLinhaPFSINC(const std::vector<std::string>& r) {
    std::string linha = kwd(kw::PCPF) + ", " + r[1];
    for (size_t k = 2; k <= 5; ++k)
        if (!r[k].empty()) linha += ", " + r[k];
    if (!r[6].empty()) linha += ", " + kwd(kw::PCPF_EP);
    return linha;
}

// `nome` the statement's first word with the new profile's number.
std::string comporLinhaDoisPerfis(const std::vector<std::string>& r, const std::string& nome) {
    return nome + ", " + kwd(!r[3].empty() ? kw::DEP_PP : kw::DEP_EE) + ", " + r[1] + ", " + r[2];
}

// The two-profile dialog: the screen of the upper plane when that option is
// chosen, else the other; false when cancelled.
bool mostrarDialogoDoisPerfis(EstadoJanela& estado, std::vector<std::string>& r) {
    return pedir(estado, planoAltoEscolhido ? "DOISPF1" : "DOISPF2", r);
}

// `item` appended to the list `lista` after ", ".
void acrescentarItem(std::string& lista, const std::string& item) {
    if (!lista.empty()) lista += ", ";
    lista += aparar(item);
}

}  // namespace

void pedirParametrosPFSTOP(EstadoJanela& estado) {
    std::vector<std::string> r(21);
    // A failed statement brings the dialog back with what was typed.
    for (;;) {
        if (!pedir(estado, "PFSTOP", r)) return;
        if (executarLinha(comporLinhaPFSTOP(r), modoGravar) == 0) return;
    }
}

void pedirParametrosPFSINC(EstadoJanela& estado) {
    std::vector<std::string> r(21);
    r[6] = "#";
    for (;;) {
        if (!pedir(estado, "PFSINC", r)) return;
        if (executarLinha(comporLinhaPFSINC(r), modoGravar) == 0) return;
    }
}

void pedirParametrosDoisPerfis(EstadoJanela& estado) {
    std::vector<std::string> r(21);
    r[3] = "#";
    for (;;) {
        if (!mostrarDialogoDoisPerfis(estado, r)) return;
        const bool pontoAPonto = !r[3].empty();
        const std::string nome = kwd(kw::PFOP_DPF) + std::to_string(obterPrimeiroIndiceLivre(tipoPerfil));
        if (executarLinha(comporLinhaDoisPerfis(r, nome), modoGravar) == 0) return;
        // Back with the mode that was used.
        r[3] = pontoAPonto ? "#" : "";
        r[4] = pontoAPonto ? "" : "#";
    }
}

bool ehLinhaPFSTOP(const std::string& texto) {
    LinhaPrograma linha;
    return tokens(texto, linha) && ehPalavraChave(linha.token(1), kw::STOP);
}

bool editarLinhaPFSTOP(EstadoJanela& estado, const std::string& texto, std::string& novo) {
    LinhaPrograma linha;
    if (!tokens(texto, linha)) return false;
    std::vector<std::string> r(21);
    std::string mantidas;
    for (int32_t k = 2; k <= linha.tokensEmUso; ++k) {
        const Token& t = linha.token(k);
        if (ehPalavraChave(t, kw::ELEM_PF)) acrescentarItem(r[1], t.texto);
        else if (ehPalavraChave(t, kw::ELEM_P)) acrescentarItem(r[2], t.texto);
        else guardarPalavra(mantidas, t);
    }
    if (!pedir(estado, "PFSTOP", r)) return false;
    novo = comporLinhaPFSTOP(r) + mantidas;
    return true;
}

bool ehLinhaPFSINC(const std::string& texto) {
    LinhaPrograma linha;
    return tokens(texto, linha) && ehPalavraChave(linha.token(1), kw::PCPF);
}

bool editarLinhaPFSINC(EstadoJanela& estado, const std::string& texto, std::string& novo) {
    LinhaPrograma linha;
    if (!tokens(texto, linha)) return false;
    std::vector<std::string> r(21);
    // The first profile, the others; the points (picked as notable or as
    // crossings, the statement does not tell) in the first points row; the
    // lines; the removal of earlier points.
    std::string mantidas;
    for (int32_t k = 2; k <= linha.tokensEmUso; ++k) {
        const Token& t = linha.token(k);
        if (ehPalavraChave(t, kw::ELEM_PF)) acrescentarItem(r[1].empty() ? r[1] : r[2], t.texto);
        else if (ehPalavraChave(t, kw::ELEM_P)) acrescentarItem(r[3], t.texto);
        else if (ehPalavraChave(t, kw::ELEM_L)) acrescentarItem(r[5], t.texto);
        else if (ehPalavraChave(t, kw::PCPF_EP)) r[6] = "#";
        else guardarPalavra(mantidas, t);
    }
    if (!pedir(estado, "PFSINC", r)) return false;
    novo = comporLinhaPFSINC(r) + mantidas;
    return true;
}

bool ehLinhaDoisPerfis(const std::string& texto) {
    LinhaPrograma linha;
    return tokens(texto, linha) && ehPalavraChave(linha.token(1), kw::PFOP_DPF);
}

bool editarLinhaDoisPerfis(EstadoJanela& estado, const std::string& texto, std::string& novo) {
    LinhaPrograma linha;
    if (!tokens(texto, linha) || linha.tokensEmUso < 4) return false;
    std::vector<std::string> r(21);
    r[1] = aparar(linha.token(3).texto);
    r[2] = aparar(linha.token(4).texto);
    // Any mode other than by elements pairs point to point.
    if (ehPalavraChave(linha.token(2), kw::DEP_EE)) r[4] = "#";
    else r[3] = "#";
    std::string mantidas;
    for (int32_t k = 5; k <= linha.tokensEmUso; ++k) guardarPalavra(mantidas, linha.token(k));
    if (!mostrarDialogoDoisPerfis(estado, r)) return false;
    // The line keeps its own number: later lines name the profile.
    novo = comporLinhaDoisPerfis(r, aparar(linha.token(1).texto)) + mantidas;
    return true;
}

void ajustarPerfisSelecionados(EstadoJanela& estado) {
    for (;;) {
        bool cancelado = false;
        const std::string referencia = escolherPerfil(estado, cancelado);
        if (cancelado) break;
        if (!referencia.empty()) executarLinha(kwd(kw::AJUSTAR) + ", " + referencia, modoGravar);
        referenciaSelecionada.clear();
    }
    referenciaSelecionada.clear();
    limparMarcas();
}

// ----------------------------------------------------------------- the bars

bool executarMenuPerfis(EstadoJanela& estado, const std::string& chave) {
    if (chave == "r1") definirPerfilInterativo(estado, ModoDefinicaoPerfil::porEscolhas, "");
    else if (chave == "r19") definirPerfilInterativo(estado, ModoDefinicaoPerfil::selecionadosPrimeiro, "");
    else if (chave == "r2") montarComandoPFESC(estado);
    else if (chave == "r3") montarComandoPFOFF(estado);
    else if (chave == "r4") montarComandoPFALI(estado);
    else if (chave == "r5") ajustarPerfisSelecionados(estado);
    else if (chave == "r6") inverterPerfisSelecionados();
    else if (chave == "r7") montarComandoLRR(estado);
    else if (chave == "r8") montarComandoPFCH(estado);
    else if (chave == "r9") montarComandoEPF(estado);
    else if (chave == "r16") montarComandoPFANG(estado);
    else if (chave == "r10") {
        // The bank reads its file before it shows: the busy pointer meanwhile.
        plataforma::definirCursor(plataforma::Cursor::ocupado);
        mostrarBancoPerfis();
    } else if (chave == "r14") pedirParametrosPFSINC(estado);
    else if (chave == "r15") pedirParametrosDoisPerfis(estado);
    else if (chave == "r17") montarComandoCIL(estado);
    else if (chave == "r18") pedirParametrosPFSTOP(estado);
    else if (chave == "r99") testarAreasSobCursor(estado.interacao);
    else return false;
    return true;
}

bool executarMenuAtributos(EstadoJanela& estado, const std::string& chave) {
    if (chave == "r7") montarComandoATRPF(estado);
    else if (chave == "r9") pedirParametrosPFREP(estado);
    else if (chave == "r11" || chave == "r12") pedirParametrosPFPFI(estado, chave);
    else if (chave == "r13") desconstruirPerfilInterativo(estado);
    else return false;
    return true;
}
