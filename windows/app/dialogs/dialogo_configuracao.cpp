// The settings dialog's rules: the tabs built from the row tables, every field
// filled from the settings when the dialog opens, the handlers that write the
// settings as the user edits, and ESC, OK, SALVAR, LER and DEFAULT.
#include "windows/app/dialogs/dialogo_configuracao.h"
#include "windows/app/dialogs/dialogos_valores.h"

#include <array>
#include <cmath>
#include <set>
#include <vector>

#include "windows/app/dialogs/previas_configuracao.h"
#include "windows/app/technology/aba_tecnologia.h"
#include "windows/app/main/tabela_comandos.h"
#include "windows/editor/arquivos_sistema.h"
#include "kernel/geometry/formatacao.h"
#include "kernel/nucleo/tolerancias.h"
#include "kernel/geometry/servicos_geometria.h"
#include "language/interpretador.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "model/angulos.h"
#include "model/documento.h"
#include "model/fundo_ogl.h"
#include "model/parametros_sistema.h"
#include "platform/widgets/caixas.h"
#include "platform/widgets/controles.h"
#include "platform/widgets/dialogos_comuns.h"
#include "platform/widgets/janela_abas.h"
#include "statements/settings/arquivo_configuracao.h"
#include "statements/settings/arquivo_maquinas.h"
#include "texts/erros.h"
#include "statements/display/camadas_arvore.h"
#include "drawing/caneta.h"
#include "drawing/exibicao.h"
#include "texts/ini_sistema.h"
#include "texts/listas.h"
#include "texts/texto.h"
#include "statements/settings/tabela_maquinas.h"
#include "texts/codigo_mensagem.h"
#include "language/leitura_valores.h"

RespostaConfiguracao respostaConfiguracao = RespostaConfiguracao::pendente;

namespace {

using plataforma::JanelaAbas;
using Tipo = JanelaAbas::Tipo;

constexpr CodigoMensagem mensagemDeveSerPositivo{120, 6};  // "Parameter must be > 0."
constexpr CodigoMensagem mensagemConfirmaPadrao{1299};

// The snapshot ESC writes back, taken when the dialog opens.
struct Copia {
    bool guardada = false;
    ParametrosSistema parametros;
    std::array<int32_t, 4> fundo{};
    std::array<std::string, 5> pastas;
    int32_t layerAtual = 0;
    int32_t layersVisiveis = 0;
};
Copia copia;

std::array<std::string*, 5> pastas() {
    return {&diretorioPROG, &diretorioDXF, &diretorioEXEC, &diretorioBMP, &diretorioISO};
}

// The rows of the folder tab, from the top: caption, the file dialog's kind
// code and the setting.
struct LinhaPasta {
    const char* nome;
    const char* tipo;
    std::string* pasta;
};
const std::array<LinhaPasta, 5>& linhasPastas() {
    static const std::array<LinhaPasta, 5> linhas = {{{"PROG", "1", &diretorioPROG},
                                                      {"EXEC", "2", &diretorioEXEC},
                                                      {"DXF", "3", &diretorioDXF},
                                                      {"BMP", "4", &diretorioBMP},
                                                      {"ISO", "5", &diretorioISO}}};
    return linhas;
}

// The field number of each role, and of the folder captions.
std::array<int, static_cast<size_t>(CampoConfiguracao::corSistema0) + 2 * (ultimaCorSistema + 1)> campos{};
std::array<int, 5> camposPastas{};
std::array<int, 4> camposFundo{};
constexpr int32_t numLayersDialogo = ultimoLayerComCor + 1;
std::array<std::array<int, 3>, numLayersDialogo> camposLayers{};
// The three colouring switches of the layer tab (the inactive layers in
// their colour; kind colours; layer colours) and the inactive colour.
std::array<int, 3> chkCorGrupos{};
int lblCorInativos = 0;
int& numero(CampoConfiguracao c, int entrada = 0) { return campos.at(static_cast<size_t>(c) + 2 * entrada); }

bool preenchendo = false;  // the fields are being filled from the settings
// The typed fields the user changed since the fields were filled: only these
// are read back, so that a value shown rounded (or in the unit before a
// switch) never replaces the exact setting it shows.
std::set<int> digitados;

// A row of a parameter table: its label and hint; empty when missing.
std::pair<std::string, std::string> linhaTabela(const std::string& chave, int nn) {
    const int32_t s = localizarTabelaParametros(chave);
    if (s == 0) return {};
    const SecaoComandos& secao = tabelaComandos.secoes[static_cast<size_t>(s)];
    const int32_t p = posicaoDoNumero(secao, nn);
    if (p == 0) return {};
    const ItemSecao& item = secao.itens[static_cast<size_t>(p)];
    return {aparar(item.rotulo), aparar(item.dica)};
}

JanelaAbas::Campo campo(int aba, Tipo tipo, const std::pair<std::string, std::string>& linha) {
    JanelaAbas::Campo c;
    c.aba = aba;
    c.tipo = tipo;
    c.legenda = linha.first;
    c.dica = linha.second;
    return c;
}

std::string texto(double valor) { return formatarNumero(valor, "...9.."); }

void montar(JanelaAbas& j) {
    j.definirTitulo("FrmParametros", obterMensagemGeral(0));
    j.definirBotoes({{"ESC", obterMensagemGeral(1401)},
                     {"OK", obterMensagemGeral(1402)},
                     {obterMensagemGeral(471), obterMensagemGeral(1403)},
                     {obterMensagemGeral(472), obterMensagemGeral(1404)},
                     {obterMensagemGeral(470), obterMensagemGeral(1405)}});
    std::vector<std::pair<std::string, std::string>> abas;
    for (int nn = 1; nn <= 7; ++nn) abas.push_back(linhaTabela("SISTAB", nn));
    j.definirAbas(abas);
    auto acrescentar = [&j](CampoConfiguracao papel, int aba, Tipo tipo, const std::string& tabela, int nn,
                            int entrada = 0) {
        numero(papel, entrada) = j.acrescentarCampo(campo(aba, tipo, linhaTabela(tabela, nn)));
    };
    using C = CampoConfiguracao;
    acrescentar(C::milimetros, 0, Tipo::marca, "SISMM", 1);
    acrescentar(C::polegadas, 0, Tipo::marca, "SISMM", 2);
    numero(C::origem) = j.acrescentarCampo(campo(0, Tipo::lista, {"O", ""}));
    acrescentar(C::origemX, 0, Tipo::texto, "SISMM", 5);
    acrescentar(C::origemY, 0, Tipo::texto, "SISMM", 6);
    acrescentar(C::origemAngulo, 0, Tipo::texto, "SISMM", 7);
    acrescentar(C::passoX, 0, Tipo::texto, "SISMM", 8);
    acrescentar(C::passoY, 0, Tipo::texto, "SISMM", 9);
    acrescentar(C::corEixos, 0, Tipo::cor, "SISMM", 10);
    acrescentar(C::corGrade, 0, Tipo::cor, "SISMM", 11);
    acrescentar(C::passoAngular, 0, Tipo::texto, "SISMM", 12);
    acrescentar(C::tolerancia, 0, Tipo::texto, "SISMM", 13);
    acrescentar(C::offsetAlivio, 0, Tipo::texto, "SISMM", 14);
    // The gradient's corners as a square of two rows, each swatch with its
    // message as tool tip, and the preview below them.
    for (int k = 0; k < 4; ++k) {
        const std::string mensagem = obterMensagemGeral(1250 + static_cast<int32_t>(k));
        const auto rotulo = [](int canto) {
            const std::string m = obterMensagemGeral(1250 + static_cast<int32_t>(canto));
            return aparar(m.substr(0, m.find('=')));
        };
        JanelaAbas::Campo c = campo(0, Tipo::cor, {k % 2 == 0 ? rotulo(k) + "  " + rotulo(k + 1) : "", mensagem});
        c.aoLado = k % 2 == 1;
        camposFundo[static_cast<size_t>(k)] = j.acrescentarCampo(c);
    }
    j.acrescentarControle(0, previaDegrade().widget());
    j.acrescentarControle(0, imagemPrevia(PreviaConfiguracao::pictureGrade).widget());
    JanelaAbas::Campo fontes = campo(1, Tipo::lista, {"", ""});
    fontes.itens = plataforma::nomesDasFontes();
    numero(C::fonteCota) = j.acrescentarCampo(fontes);
    acrescentar(C::cotaNegrito, 1, Tipo::marca, "SISCOTAS", 1);
    acrescentar(C::cotaItalico, 1, Tipo::marca, "SISCOTAS", 2);
    acrescentar(C::cotaUnidirecional, 1, Tipo::marca, "SISCOTAS", 3);
    acrescentar(C::cotaAltura, 1, Tipo::texto, "SISCOTAS", 4);
    {
        JanelaAbas::Campo decimais = campo(1, Tipo::lista, linhaTabela("SISCOTAS", 5));
        for (int d = 0; d <= 5; ++d) decimais.itens.push_back(" " + std::to_string(d));
        numero(C::cotaDecimais) = j.acrescentarCampo(decimais);
        JanelaAbas::Campo alinhamento = campo(1, Tipo::lista, linhaTabela("SISCOTAS", 6));
        alinhamento.itens = {" 0", " 1"};
        numero(C::cotaAlinhamento) = j.acrescentarCampo(alinhamento);
    }
    acrescentar(C::corCotas, 1, Tipo::cor, "SISCOTAS", 9);
    j.acrescentarControle(1, imagemPrevia(PreviaConfiguracao::cotas).widget());
    fontes.aba = 2;
    numero(C::fonteTexto) = j.acrescentarCampo(fontes);
    acrescentar(C::textoNegrito, 2, Tipo::marca, "SISTEXTO", 1);
    acrescentar(C::textoItalico, 2, Tipo::marca, "SISTEXTO", 2);
    acrescentar(C::textoAltura, 2, Tipo::texto, "SISTEXTO", 3);
    acrescentar(C::corTextos, 2, Tipo::cor, "SISTEXTO", 4);
    j.acrescentarControle(2, imagemPrevia(PreviaConfiguracao::fonte).widget());
    for (int i = 0; i <= ultimaCorSistema; ++i) {
        acrescentar(C::corSistema0, 3, Tipo::cor, "SISCOR", i + 1, i);
        // Only the widths of points to axes are edited; the others are shown.
        JanelaAbas::Campo largura = campo(3, i >= 1 && i <= 7 ? Tipo::texto : Tipo::rotulo, {"", ""});
        largura.aoLado = true;
        campos.at(static_cast<size_t>(C::corSistema0) + 2 * static_cast<size_t>(i) + 1) = j.acrescentarCampo(largura);
    }
    j.acrescentarControle(3, imagemPrevia(PreviaConfiguracao::cores).widget());
    // Layer rows: the number, then the current mark, the visible mark and the colour.
    for (int32_t n = 0; n < numLayersDialogo; ++n) {
        j.acrescentarCampo(campo(4, Tipo::rotulo, {std::to_string(n), ""}));
        JanelaAbas::Campo atual = campo(4, Tipo::marca, {obterMensagemGeral(841), ""});
        JanelaAbas::Campo visivel = campo(4, Tipo::marca, {obterMensagemGeral(842), ""});
        JanelaAbas::Campo cor = campo(4, Tipo::cor, {obterMensagemGeral(843), ""});
        atual.aoLado = visivel.aoLado = cor.aoLado = true;
        auto& c = camposLayers[static_cast<size_t>(n)];
        c[0] = j.acrescentarCampo(atual);
        c[1] = j.acrescentarCampo(visivel);
        c[2] = j.acrescentarCampo(cor);
    }
    for (size_t k = 0; k < 3; ++k)
        chkCorGrupos[k] = j.acrescentarCampo(campo(4, Tipo::marca, {obterMensagemGeral(844 + static_cast<int32_t>(k)), ""}));
    lblCorInativos = j.acrescentarCampo(campo(4, Tipo::cor, linhaTabela("SISCOR", 12)));
    j.acrescentarControle(4, imagemPrevia(PreviaConfiguracao::layers).widget());
    for (size_t k = 0; k < 5; ++k)
        camposPastas[k] = j.acrescentarCampo(campo(5, Tipo::rotulo, {linhasPastas()[k].nome, ""}));
    std::vector<LegendaDica> tecnologia;
    for (int nn = 1; nn <= 4; ++nn) tecnologia.push_back(linhaTabela("SISCUT", nn));
    montarAbaTecnologia(j, abaTecnologia, tecnologia);
}

void mostrarLayers() {
    JanelaAbas& j = janelaConfiguracao();
    const Documento& d = documentoAtual;
    for (int32_t n = 0; n < numLayersDialogo; ++n) {
        const auto& c = camposLayers[static_cast<size_t>(n)];
        j.definirMarcado(c[0], n == d.numeroLayerAtual);
        j.definirMarcado(c[1], (d.layersVisiveis >> n) & 1);
        // With the inactive layers coloured, every layer but the current
        // one shows the inactive colour.
        const bool inativa = opcoesCores.layersInativos && n != d.numeroLayerAtual;
        j.definirCor(c[2], inativa ? parametrosSistema.coresSistema[11] : parametrosSistema.coresLayers[static_cast<size_t>(n)]);
    }
    j.definirMarcado(chkCorGrupos[0], opcoesCores.layersInativos);
    j.definirMarcado(chkCorGrupos[1], opcoesCores.usarCoresSistema);
    j.definirMarcado(chkCorGrupos[2], !opcoesCores.usarCoresSistema);
    j.definirCor(lblCorInativos, parametrosSistema.coresSistema[11]);
}

// A length field as the previews read it: a plain number in the current
// unit; anything else (an expression being typed) keeps `anterior`, so that
// no half-typed text is evaluated and reported while the user types.
double comprimentoDoCampo(int n, double anterior) {
    const std::string t = aparar(janelaConfiguracao().campo(n).valor);
    if (!verificarNumero(t)) return anterior;
    return lerNumeroInicial(t) * parametrosSistema.fatorUnidade;
}

// The preview of one tab, from what its fields show now.
void desenharPreviaDaAba(int aba) {
    if (preenchendo) return;
    JanelaAbas& j = janelaConfiguracao();
    const ParametrosSistema& p = parametrosSistema;
    using C = CampoConfiguracao;
    const auto numeroDe = [&j](C papel) { return lerNumeroInicial(j.campo(numero(papel)).valor); };
    switch (aba) {
    case 0: {
        // Steps of 0 draw nothing: the preview stays as it was.
        const double passoX = numeroDe(C::passoX), passoY = numeroDe(C::passoY);
        if (passoX == 0 || passoY == 0) return;
        desenharConfigGrade(numeroDe(C::origemX) * p.fatorUnidade, numeroDe(C::origemY) * p.fatorUnidade,
                            numeroDe(C::origemAngulo) / 180 * piSistema, passoX, passoY);
        break;
    }
    case 1: {
        EstiloCota e = p.estiloCota;
        e.alturaTexto = comprimentoDoCampo(numero(C::cotaAltura), e.alturaTexto);
        e.comprimentoSeta = e.alturaTexto;
        e.larguraSeta = e.alturaTexto / 6;
        desenharConfigCotas(e);
        break;
    }
    case 2: {
        FonteTexto f = p.fonteTexto;
        f.altura = comprimentoDoCampo(numero(C::textoAltura), f.altura);
        mostrarFonte(f);
        break;
    }
    case 3: desenharConfigCores(); break;
    case 4: redesenharParametros(); break;
    default: break;
    }
}

void desenharPrevias() {
    for (int aba = 0; aba <= 4; ++aba) desenharPreviaDaAba(aba);
}

// Activate: every field from the settings, and the snapshot when not taken.
void preencher() {
    JanelaAbas& j = janelaConfiguracao();
    const ParametrosSistema& p = parametrosSistema;
    const Documento& d = documentoAtual;
    if (!copia.guardada) {
        copia.parametros = p;
        copia.fundo = coresFundoOGL;
        for (size_t k = 0; k < 5; ++k) copia.pastas[k] = *pastas()[k];
        copia.layerAtual = d.numeroLayerAtual;
        copia.layersVisiveis = d.layersVisiveis;
        copia.guardada = true;
    }
    preenchendo = true;
    using C = CampoConfiguracao;
    for (int i = 0; i <= ultimaCorSistema; ++i) {
        j.definirCor(numero(C::corSistema0, i), p.coresSistema[static_cast<size_t>(i)]);
        j.definirValor(numero(C::corSistema0, i) + 1, std::to_string(p.largurasSistema[static_cast<size_t>(i)]));
    }
    j.definirCor(numero(C::corCotas), p.coresSistema[10]);
    j.definirCor(numero(C::corTextos), p.coresSistema[9]);
    j.definirCor(numero(C::corEixos), p.coresSistema[7]);
    j.definirCor(numero(C::corGrade), p.coresSistema[6]);
    j.definirMarcado(numero(C::textoItalico), p.fonteTexto.italico);
    j.definirMarcado(numero(C::textoNegrito), p.fonteTexto.negrito);
    j.definirValor(numero(C::textoAltura), formatarComprimento(p.fonteTexto.altura));
    j.definirValor(numero(C::fonteTexto), p.fonteTexto.nome);
    j.definirValor(numero(C::fonteCota), p.estiloCota.nome);
    const EstiloCota& e = p.estiloCota;
    j.definirValor(numero(C::cotaAlinhamento), " " + std::to_string(e.alinhamento));
    j.definirValor(numero(C::cotaDecimais), " " + std::to_string(e.decimais));
    j.definirMarcado(numero(C::cotaUnidirecional), e.unidirecional);
    j.definirMarcado(numero(C::cotaNegrito), e.negrito);
    j.definirMarcado(numero(C::cotaItalico), e.italico);
    j.definirValor(numero(C::cotaAltura), formatarComprimento(e.alturaTexto));
    j.definirMarcado(numero(C::milimetros), p.fatorUnidade == 1);
    j.definirMarcado(numero(C::polegadas), p.fatorUnidade != 1);
    j.definirValor(numero(C::tolerancia), texto(toleranciaSistema));
    j.definirValor(numero(C::passoX), formatarNumero(p.passoGradeX, "...9.."));
    j.definirValor(numero(C::passoY), formatarNumero(p.passoGradeY, "...9.."));
    j.definirValor(numero(C::passoAngular), formatarNumero(p.passoAngular, "...9.."));
    j.definirValor(numero(C::offsetAlivio), formatarComprimento(p.offsetAlivio));
    mostrarLayers();
    for (size_t k = 0; k < 4; ++k) j.definirCor(camposFundo[k], coresFundoOGL[k]);
    setDegrade();
    std::vector<std::string> origens;
    for (int32_t k = 0; k <= d.maiorNumeroOrigem; ++k) origens.push_back(d.tabelaOrigens[static_cast<size_t>(k)].nome);
    j.definirItens(numero(C::origem), origens);
    const Elemento& o = d.tabelaOrigens[static_cast<size_t>(d.origemAtual)];
    j.definirValor(numero(C::origem), o.nome);
    j.definirValor(numero(C::origemX), formatarComprimento(o.x));
    j.definirValor(numero(C::origemY), formatarCoordenadaY(o.y));
    j.definirValor(numero(C::origemAngulo), formatarAngulo(o.inicio));
    for (size_t k = 0; k < 5; ++k) j.definirValor(camposPastas[k], *linhasPastas()[k].pasta);
    mostrarOpcoesTecnologia();
    mostrarEditores();
    mostrarTabelaCorte();
    digitados.clear();
    preenchendo = false;
    desenharPrevias();
}

// A colour through the chooser, starting from `cor`. From a grid cell black
// becomes 1 (0 would read as "no colour" there).
bool escolherCor(int32_t& cor, bool daGrade) {
    uint32_t escolhida = static_cast<uint32_t>(cor);
    if (!plataforma::escolherCor(escolhida)) return false;
    cor = static_cast<int32_t>(escolhida & 0xFFFFFF);
    if (daGrade && cor == 0) cor = 1;
    return true;
}

// The swatch of entry i shown elsewhere follows a change in the grid, and back.
void mostrarCor(int entrada) {
    JanelaAbas& j = janelaConfiguracao();
    const int32_t cor = parametrosSistema.coresSistema[static_cast<size_t>(entrada)];
    using C = CampoConfiguracao;
    j.definirCor(numero(C::corSistema0, entrada), cor);
    if (entrada == 10) j.definirCor(numero(C::corCotas), cor);
    if (entrada == 9) j.definirCor(numero(C::corTextos), cor);
    if (entrada == 7) j.definirCor(numero(C::corEixos), cor);
    if (entrada == 6) j.definirCor(numero(C::corGrade), cor);
}

void clicarCampo(int n) {
    using C = CampoConfiguracao;
    for (size_t k = 0; k < 5; ++k)
        if (n == camposPastas[k]) {
            // Another folder through the folder chooser; a cancelled one changes nothing.
            ArquivosSessao& arquivos = arquivosSessao();
            arquivos.showDir(linhasPastas()[k].tipo);
            if (arquivos.aceito) *linhasPastas()[k].pasta = arquivos.pastaAtual;
            janelaConfiguracao().definirValor(n, *linhasPastas()[k].pasta);
            return;
        }
    for (int k = 0; k < 4; ++k)
        if (n == camposFundo[static_cast<size_t>(k)]) {
            // The upper left sets all four corners, the lower left the lower
            // row; the right ones only themselves.
            std::array<int32_t, 4>& cantos = coresFundoOGL;
            int32_t nova = cantos[static_cast<size_t>(k)];
            if (!escolherCor(nova, false)) return;  // cancelled: nothing changes
            for (int c = 0; c < 4; ++c)
                if (c == k || k == 0 || (k == 2 && c == 3)) cantos[static_cast<size_t>(c)] = nova;
            for (size_t c = 0; c < 4; ++c) janelaConfiguracao().definirCor(camposFundo[c], cantos[c]);
            setDegrade();
            return;
        }
    if (n == lblCorInativos) {
        // Starts from the colour it shows; black stays 0.
        int32_t nova = parametrosSistema.coresSistema[11];
        if (!escolherCor(nova, false)) return;
        parametrosSistema.coresSistema[11] = nova;
        mostrarCor(11);
        mostrarLayers();
        return;
    }
    int entrada = -1;
    bool daGrade = false;
    for (int i = 0; i <= ultimaCorSistema; ++i)
        if (n == numero(C::corSistema0, i)) entrada = i, daGrade = true;
    if (n == numero(C::corCotas)) entrada = 10;
    if (n == numero(C::corTextos)) entrada = 9;
    if (n == numero(C::corEixos)) entrada = 7;
    if (n == numero(C::corGrade)) entrada = 6;
    for (int32_t k = 0; k < numLayersDialogo; ++k)
        if (n == camposLayers[static_cast<size_t>(k)][2]) {
            int32_t& cor = parametrosSistema.coresLayers[static_cast<size_t>(k)];
            int32_t nova = cor;
            if (escolherCor(nova, true)) cor = nova;
            mostrarLayers();
            return;
        }
    if (entrada < 0) return;
    int32_t& cor = parametrosSistema.coresSistema[static_cast<size_t>(entrada)];
    int32_t nova = cor;
    if (!escolherCor(nova, daGrade)) return;  // cancelled: nothing changes
    cor = nova;
    mostrarCor(entrada);
}

void alterarCampo(int n) {
    if (preenchendo) return;
    JanelaAbas& j = janelaConfiguracao();
    ParametrosSistema& p = parametrosSistema;
    using C = CampoConfiguracao;
    if (alteradoNaAbaTecnologia(n)) return;
    if (j.campo(n).tipo == JanelaAbas::Tipo::texto) digitados.insert(n);
    if (n == numero(C::milimetros) || n == numero(C::polegadas)) {
        // Exactly one of the pair is checked; a click on the checked one switches.
        const bool outro = !j.campo(n).marcado;
        const int parceiro = n == numero(C::milimetros) ? numero(C::polegadas) : numero(C::milimetros);
        j.definirMarcado(parceiro, outro);
        const bool polegadas = j.campo(numero(C::polegadas)).marcado;
        p.fatorUnidade = polegadas ? 25.4 : 1;
        j.definirValor(numero(C::passoX), polegadas ? "1" : "10");
        j.definirValor(numero(C::passoY), polegadas ? "1" : "10");
        p.passoGradeX = p.passoGradeY = polegadas ? 1 : 10;
        return;
    }
    for (int i = 1; i <= 7; ++i)
        if (n == numero(C::corSistema0, i) + 1) {
            // Widths 1 to 5; no number counts as 0, hence 1.
            const double lido = std::round(lerNumeroInicial(j.campo(n).valor));
            const int32_t w = static_cast<int32_t>(std::clamp(lido, 1.0, 5.0));
            p.largurasSistema[static_cast<size_t>(i)] = w;
            if (j.campo(n).valor != std::to_string(w)) j.definirValor(n, std::to_string(w));
            return;
        }
    if (n == chkCorGrupos[0]) {
        opcoesCores.layersInativos = j.campo(n).marcado;
        mostrarLayers();
        return;
    }
    if (n == chkCorGrupos[1] || n == chkCorGrupos[2]) {
        // Kind colours and layer colours exclude each other: one is always checked.
        opcoesCores.usarCoresSistema = n == chkCorGrupos[1] ? j.campo(n).marcado : !j.campo(n).marcado;
        mostrarLayers();
        return;
    }
    for (int32_t k = 0; k < numLayersDialogo; ++k) {
        const auto& c = camposLayers[static_cast<size_t>(k)];
        if (n != c[0] && n != c[1]) continue;
        Documento& d = documentoAtual;
        const int32_t bit = 1 << k;
        if (n == c[0] && k != d.numeroLayerAtual) {
            // Another layer made current: the one current until now stays visible.
            d.layersVisiveis |= 1 << d.numeroLayerAtual;
            atualizarCamadasNaArvore(k);
        } else if (n == c[1] && (d.layersUsados & bit)) {
            d.layersVisiveis ^= bit;
            atualizarCamadasNaArvore(-1);
        }
        // The marks always show the state: a click on the current mark or on
        // a layer that holds nothing changes nothing.
        mostrarLayers();
        return;
    }
    if (n == numero(C::origem)) {
        // The values are read back from the origin's name, "(X10.000,Y5.000,A30.000)".
        const std::string nome = maiusculas(j.campo(n).valor);
        const std::pair<C, kw::Celula> letras[] = {
            {C::origemX, kw::PONTO_X}, {C::origemY, kw::PONTO_Y}, {C::origemAngulo, kw::PONTO_A}};
        for (const auto& [papel, celula] : letras) {
            const size_t p = nome.find(maiusculas(palavraChave(celula)));
            const std::string resto = p == std::string::npos ? nome : nome.substr(p + palavraChave(celula).size());
            j.definirValor(numero(papel), formatarNumero(lerNumeroInicial(resto), "...9.."));
            digitados.insert(numero(papel));
        }
        return;
    }
    if (n == numero(C::fonteTexto)) p.fonteTexto.nome = j.campo(n).valor;
    if (n == numero(C::fonteCota)) p.estiloCota.nome = j.campo(n).valor;
    if (n == numero(C::textoNegrito)) p.fonteTexto.negrito = j.campo(n).marcado;
    if (n == numero(C::textoItalico)) p.fonteTexto.italico = j.campo(n).marcado;
    if (n == numero(C::cotaNegrito)) p.estiloCota.negrito = j.campo(n).marcado;
    if (n == numero(C::cotaItalico)) p.estiloCota.italico = j.campo(n).marcado;
    if (n == numero(C::cotaUnidirecional)) p.estiloCota.unidirecional = j.campo(n).marcado;
    if (n == numero(C::cotaDecimais))
        p.estiloCota.decimais = static_cast<int32_t>(std::lround(lerNumeroInicial(j.campo(n).valor)));
    if (n == numero(C::cotaAlinhamento))
        p.estiloCota.alinhamento = static_cast<int32_t>(std::lround(lerNumeroInicial(j.campo(n).valor)));
}

// Every change redraws the preview of the changed field's tab.
void alterado(int n) {
    alterarCampo(n);
    if (!preenchendo) desenharPreviaDaAba(janelaConfiguracao().campo(n).aba);
}

// A colour or a layer mark changes what several previews show.
void clicado(int n) {
    clicarCampo(n);
    desenharPrevias();
}

// The typed fields, checked and taken into the settings; a value that is not
// a positive number is refused with its field named, and nothing is taken.
bool lerCamposDigitados() {
    JanelaAbas& j = janelaConfiguracao();
    ParametrosSistema& p = parametrosSistema;
    EstiloCota& e = p.estiloCota;
    using C = CampoConfiguracao;
    struct Leitura {
        C papel;
        bool expressao;  // a length through the language's evaluator, else the leading number
        double* destino;
        bool zeroAceito = false;  // 0 is a value of its own (no relief offset)
        double valor = 0;
    };
    std::vector<Leitura> leituras = {{C::passoX, false, &p.passoGradeX},
                                     {C::passoY, false, &p.passoGradeY},
                                     {C::passoAngular, false, &p.passoAngular},
                                     {C::tolerancia, false, &toleranciaSistema},
                                     {C::offsetAlivio, true, &p.offsetAlivio, true},
                                     {C::textoAltura, true, &p.fonteTexto.altura},
                                     {C::cotaAltura, true, &e.alturaTexto}};
    for (Leitura& l : leituras) {
        const JanelaAbas::Campo& c = j.campo(numero(l.papel));
        if (!digitados.count(numero(l.papel))) {
            l.destino = nullptr;
            continue;
        }
        l.valor = l.expressao ? lerComprimento(c.valor) : lerNumeroInicial(c.valor);
        if ((l.valor > 0 || (l.zeroAceito && l.valor == 0)) && l.valor != valorAusente && std::isfinite(l.valor))
            continue;
        // An expression that did not evaluate has been reported by the evaluator.
        if (!(l.expressao && l.valor == valorAusente)) reportarErro(mensagemDeveSerPositivo, c.legenda, c.valor, "", true);
        j.definirAbaAtual(c.aba);
        return false;
    }
    for (const Leitura& l : leituras)
        if (l.destino) *l.destino = l.valor;
    if (digitados.count(numero(C::cotaAltura))) {
        e.comprimentoSeta = e.alturaTexto;
        e.larguraSeta = e.alturaTexto / 6;
    }
    return true;
}

// The statements that make the program file record what changed since the
// dialog opened. A SIST TEXT or DIM statement sets bold and italic from the
// presence of FB and FI, so those words go with every such statement whose
// flag is now set.
void executarArmazenado(const std::vector<std::string>& palavras, const std::string& inicio) {
    if (palavras.empty()) return;
    std::string linha = inicio;
    for (const std::string& palavra : palavras) linha += ", " + palavra;
    executarLinha(linha, ModoLinha::gravar);
}

// The text style or the dimension style, as one SIST statement compares it.
struct Estilo {
    std::string nome;
    bool negrito = false, italico = false;
    double altura = 0;
    int32_t decimais = 0;
    int32_t cor = 0;
};

Estilo estiloTexto(const ParametrosSistema& p) {
    const FonteTexto& f = p.fonteTexto;
    return {f.nome, f.negrito, f.italico, f.altura, 0, p.coresSistema[9]};
}

Estilo estiloCota(const ParametrosSistema& p) {
    const EstiloCota& e = p.estiloCota;
    return {e.nome, e.negrito, e.italico, e.alturaTexto, e.decimais, p.coresSistema[10]};
}

// `casasAltura` the decimals of the height (-1 the default ones).
void montarFraseEstilo(kw::Celula tipo, const Estilo& agora, const Estilo& antes, int32_t casasAltura) {
    std::vector<std::string> palavras;
    const std::string fonte = palavraChave(kw::FN) + " \"" + agora.nome + "\"";
    if (agora.nome != antes.nome) palavras.push_back(fonte);
    if (agora.altura != antes.altura)
        palavras.push_back(palavraChave(kw::TEXTO_HT) + " " + formatarComprimento(agora.altura, casasAltura));
    if (agora.decimais != antes.decimais)
        palavras.push_back(palavraChave(kw::ND) + " " + formatarNumero(agora.decimais, "...0.."));
    if (agora.cor != antes.cor) palavras.push_back(palavraChave(kw::HACH_COR) + " " + formatarNumero(agora.cor, "...0.."));
    if (palavras.empty() && agora.negrito == antes.negrito && agora.italico == antes.italico) return;
    if (agora.negrito) palavras.push_back(palavraChave(kw::FB));
    if (agora.italico) palavras.push_back(palavraChave(kw::FI));
    // Bold or italic switched off: the statement needs a word to carry it.
    if (palavras.empty()) palavras.push_back(fonte);
    executarArmazenado(palavras, palavraChave(kw::SIST) + ", " + palavraChave(tipo));
}

void montarFraseTexto() {
    montarFraseEstilo(kw::DES_TEXTO, estiloTexto(parametrosSistema), estiloTexto(copia.parametros), -1);
}

void montarFraseCota() {
    montarFraseEstilo(kw::DES_DIM, estiloCota(parametrosSistema), estiloCota(copia.parametros), 1);
}

void montarFrasePolDiam() {
    const ParametrosSistema& p = parametrosSistema;
    std::vector<std::string> palavras;
    if (p.fatorUnidade != copia.parametros.fatorUnidade)
        palavras.push_back(palavraChave(p.fatorUnidade == 1 ? kw::MM : kw::DES_POL));
    if (p.fatorRaioDiametro != copia.parametros.fatorRaioDiametro)
        palavras.push_back(palavraChave(p.fatorRaioDiametro != 1 ? kw::DES_DIAM : kw::DES_RAIO));
    executarArmazenado(palavras, palavraChave(kw::SIST));
}

// The origin typed or chosen becomes the one in force: selected when an
// origin of that name exists, else defined as the next one, by a stored O
// statement. Untouched origin fields change nothing.
void tratarOrigem(int32_t origemAoAbrir) {
    JanelaAbas& j = janelaConfiguracao();
    using C = CampoConfiguracao;
    if (!digitados.count(numero(C::origemX)) && !digitados.count(numero(C::origemY)) &&
        !digitados.count(numero(C::origemAngulo)))
        return;
    const ParametrosSistema& p = parametrosSistema;
    const double x = lerNumeroInicial(j.campo(numero(C::origemX)).valor) * p.fatorUnidade;
    const double y = lerNumeroInicial(j.campo(numero(C::origemY)).valor) * p.fatorUnidade * p.fatorRaioDiametro;
    const double a = lerNumeroInicial(j.campo(numero(C::origemAngulo)).valor) / 180 * piSistema;
    const std::string textoX = palavraChave(kw::PONTO_X) + formatarComprimento(x);
    const std::string textoY = palavraChave(kw::PONTO_Y) + formatarCoordenadaY(y);
    const std::string textoA = palavraChave(kw::PONTO_A) + formatarAngulo(a);
    const std::string nome = "(" + textoX + "," + textoY + "," + textoA + ")";
    Documento& d = documentoAtual;
    const std::string o = palavraChave(kw::O);
    for (int32_t k = 0; k <= d.maiorNumeroOrigem; ++k) {
        if (d.tabelaOrigens[static_cast<size_t>(k)].nome != nome) continue;
        if (k == origemAoAbrir) return;
        executarLinha(o + std::to_string(k), ModoLinha::gravar);
        return;
    }
    executarLinha(o + std::to_string(d.maiorNumeroOrigem + 1) + " = " + textoX + ", " + textoY + ", " + textoA,
                  ModoLinha::gravar);
}

void esc() {
    parametrosSistema = copia.parametros;
    coresFundoOGL = copia.fundo;
    for (size_t k = 0; k < 5; ++k) *pastas()[k] = copia.pastas[k];
    documentoAtual.layersVisiveis = copia.layersVisiveis;
    atualizarCamadasNaArvore(copia.layerAtual);
    copia.guardada = false;
    respostaConfiguracao = RespostaConfiguracao::cancelada;
    janelaConfiguracao().fechar();
}

void ok() {
    if (!lerCamposDigitados()) return;  // refused: the dialog stays open, nothing applied
    JanelaAbas& j = janelaConfiguracao();
    j.fechar();
    // The statements compare against the snapshot; the grid steps the SIST
    // unit word resets are the dialog's own.
    const double passoX = parametrosSistema.passoGradeX, passoY = parametrosSistema.passoGradeY;
    tratarOrigem(documentoAtual.origemAtual);
    montarFraseTexto();
    montarFraseCota();
    montarFrasePolDiam();
    parametrosSistema.passoGradeX = passoX;
    parametrosSistema.passoGradeY = passoY;
    copia.guardada = false;
    respostaConfiguracao = RespostaConfiguracao::confirmada;
}

// SALVAR and LER on the technology tab work on the machine file alone.
void salvar() {
    if (janelaConfiguracao().abaAtual() == abaTecnologia) {
        gravarMaquinas();  // a failure says why and leaves the old file
        return;
    }
    if (!lerCamposDigitados()) return;
    gravarArquivoConfiguracao();  // a failure says why and leaves the old file
}

void ler() {
    if (janelaConfiguracao().abaAtual() == abaTecnologia) {
        lerMaquinas();
        mostrarOpcoesTecnologia();
        mostrarTabelaCorte();
        return;
    }
    copia.guardada = false;
    lerArquivoConfiguracao();
    preencher();
}

void padrao() {
    if (plataforma::mostrarCaixa(obterMensagemGeral(mensagemConfirmaPadrao), plataforma::Botoes::simNao,
                                 plataforma::Icone::pergunta, tituloSistema) != plataforma::respostaSim)
        return;
    copia.guardada = false;
    restaurarAjustesPadrao();
    preencher();
    definirPastasPadrao();
    preencher();
}

}  // namespace

JanelaAbas& janelaConfiguracao() {
    static JanelaAbas* janela = [] {
        auto* j = new JanelaAbas;
        montar(*j);
        j->aoAlterar = alterado;
        j->aoTrocarAba = [](int aba) {
            if (aba == abaTecnologia) posicionarEditorCelula();
            desenharPreviaDaAba(aba);
        };
        j->aoClicar = clicado;
        // Up and Down in a width box move to the width of the row above or
        // below, points to axes; the box there takes the focus, all selected.
        j->aoTeclaCampo = [](int n, int codigo) {
            for (int i = 1; i <= 7; ++i) {
                if (n != numero(CampoConfiguracao::corSistema0, i) + 1) continue;
                const int destino = codigo == 38 ? i - 1 : codigo == 40 ? i + 1 : i;
                if (destino >= 1 && destino <= 7 && destino != i)
                    janelaConfiguracao().focarCampo(numero(CampoConfiguracao::corSistema0, destino) + 1);
                return true;
            }
            return false;
        };
        j->aoBotao = [](int botao) {
            switch (botao) {
                case botaoEsc: esc(); break;
                case botaoOk: ok(); break;
                case botaoSalvar: salvar(); break;
                case botaoLer: ler(); break;
                case botaoPadrao: padrao(); break;
                default: break;
            }
        };
        return j;
    }();
    return *janela;
}

int campoConfiguracao(CampoConfiguracao c, int entrada) { return numero(c, entrada); }

int campoPasta(int linha) { return camposPastas.at(static_cast<size_t>(linha)); }

int campoCorFundo(int canto) { return camposFundo.at(static_cast<size_t>(canto)); }

int campoCorGrupos(int elemento) { return chkCorGrupos.at(static_cast<size_t>(elemento)); }
int campoCorInativos() { return lblCorInativos; }

plataforma::SuperficieImagem& previaDegrade() {
    // Never destroyed: its widget belongs to the dialog from the first use.
    static plataforma::SuperficieImagem* previa = [] {
        auto* p = new plataforma::SuperficieImagem;
        p->definirTamanhoFixo(24, 24);
        return p;
    }();
    return *previa;
}

std::vector<int32_t> pixelsDegrade(const std::array<int32_t, 4>& cantos) {
    const auto canal = [&cantos](size_t canto, int deslocamento) { return (cantos[canto] >> deslocamento) & 255; };
    const auto passo = [](int a, int b, int i) { return a + static_cast<int>(std::nearbyint((b - a) * i / 24.0)); };
    std::vector<int32_t> pixels(24 * 24);
    for (int i = 0; i < 24; ++i)
        for (int j = 0; j < 24; ++j) {
            int32_t cor = 0;
            for (int d : {0, 8, 16}) {
                const int esquerda = passo(canal(0, d), canal(2, d), i);
                const int direita = passo(canal(1, d), canal(3, d), i);
                cor |= passo(esquerda, direita, j) << d;
            }
            pixels[static_cast<size_t>(i * 24 + j)] = cor;
        }
    return pixels;
}

void setDegrade() {
    plataforma::Imagem imagem;
    imagem.largura = imagem.altura = 24;
    for (int32_t c : pixelsDegrade(coresFundoOGL))
        imagem.pixels.push_back(0xFF000000u | static_cast<uint32_t>(((c & 255) << 16) | (c & 0xFF00) | ((c >> 16) & 255)));
    previaDegrade().mostrarImagem(imagem);
}

int campoLayer(int32_t layer, ColunaLayer coluna) {
    return camposLayers.at(static_cast<size_t>(layer)).at(static_cast<size_t>(coluna));
}

namespace {
// The window state the dialog shows for (see janelaDaConfiguracao).
EstadoJanela* janelaMostrada = nullptr;
}  // namespace

EstadoJanela* janelaDaConfiguracao() { return janelaMostrada; }

void mostrarDialogoConfiguracao(EstadoJanela& janela) {
    const Restauracao janelaAntes(janelaMostrada);
    janelaMostrada = &janela;
    JanelaAbas& j = janelaConfiguracao();
    respostaConfiguracao = RespostaConfiguracao::pendente;
    preencher();
    // At the top-left corner of the main window's drawing area.
    const AreaNaTela area = areaTrabalho();
    if (area.largura > 0 && area.altura > 0) j.mover(area.x, area.y);
    j.mostrarModal();
    // A window that went away without OK or ESC (a scripted step whose OK
    // was refused, a cancelled profile pick of the technology choice) counts
    // as ESC: nothing half-applied stays.
    if (respostaConfiguracao == RespostaConfiguracao::pendente) esc();
    // A choice made with the technology tab's buttons ends the showing too.
    copia.guardada = false;
}

void ocultarDialogoConfiguracao() { janelaConfiguracao().fechar(); }

void showTecnologia(EstadoJanela& janela) {
    JanelaAbas& j = janelaConfiguracao();
    const int tabModulo = abaTecnologia;
    // The tab in front before the choice comes back after it, as the hidden
    // tabs and buttons do: left on the technology tab, the next System
    // settings would save and read the machine file instead of the settings.
    const int abaAnterior = j.abaAtual();
    for (int aba = 0; aba < tabModulo; ++aba) j.definirAbaVisivel(aba, false);
    for (int botao : {botaoSalvar, botaoLer, botaoPadrao}) j.definirBotaoVisivel(botao, false);
    j.definirCampoVisivel(campoMostrarNoInicio(), false);
    j.definirCampoVisivel(campoEditar(), false);
    j.definirAbaVisivel(tabModulo, true);
    j.definirAbaAtual(tabModulo);
    sobraDeChapa.clear();
    mostrarDialogoConfiguracao(janela);
    for (int aba = 0; aba <= tabModulo; ++aba) j.definirAbaVisivel(aba, true);
    for (int botao : {botaoSalvar, botaoLer, botaoPadrao}) j.definirBotaoVisivel(botao, true);
    j.definirCampoVisivel(campoMostrarNoInicio(), true);
    j.definirCampoVisivel(campoEditar(), true);
    j.definirAbaAtual(abaAnterior);
}

