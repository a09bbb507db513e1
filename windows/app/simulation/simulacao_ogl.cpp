// The 3D simulation: its window and bar, its shortcuts, the run on the main
// window's 3D view, and the light-position dialog.
#include "windows/app/simulation/simulacao_ogl.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "kernel/geometry/formatacao.h"
#include "model/angulos.h"
#include "model/documento.h"
#include "model/parametros_sistema.h"
#include "model/vistas.h"
#include "platform/widgets/dialogo_luz_ogl.h"
#include "windows/app/simulation/janela_lista_ferramentas.h"
#include "windows/app/simulation/janela_simulacao_ogl.h"
#include "platform/widgets/vista_opengl.h"
#include "statements/output/leitor_iso.h"
#include "statements/output/linhas_iso.h"
#include "statements/technology/estado_cl.h"
#include "texts/erros.h"
#include "texts/listas.h"
#include "texts/texto.h"
#include "windows/app/main/janela_principal.h"
#include "windows/app/simulation/icones_simulacao_ogl.h"
#include "windows/app/simulation/lista_ferramentas.h"
#include "windows/app/simulation/simulacao_2d.h"
#include "windows/app/main/tabela_comandos.h"
#include "windows/view/cena_ogl.h"
#include "windows/view/ferramentas_vista.h"
#include "drawing/percursos_vista.h"
#include "drawing/transformacoes.h"
#include "texts/codigo_mensagem.h"

namespace {

constexpr CodigoMensagem mensagemSemPercurso{1500, 1};
constexpr CodigoMensagem mensagemSemOpenGL{1510};
constexpr CodigoMensagem mensagemConteudoInvalido{2203};
constexpr double pi = piSistema;

// Byte offsets of each program line in the box's text.
std::vector<int32_t> inicioLinhas;
// The program the window simulates: the program in memory as it was when the
// window opened or re-read it, or the box's text after an edit.
GrupoLinhasISO programaOGL;

plataforma::BarraFerramentas& barra() { return janelaSimulacaoOGL().barra(); }

void definir(const char* chave, bool valor) {
    const int i = barra().indice(chave);
    if (i) barra().definirValor(i, valor);
}

// The run buttons follow the box's keys, which only set their state.
void lerBotoesDaCaixa() {
    CaixaISO& c = estadoSimulacao3D().caixa;
    definir("r2", c.simular);
    definir("r3", c.passoAPasso);
}
void escreverBotoesNaCaixa() {
    CaixaISO& c = estadoSimulacao3D().caixa;
    c.simular = botaoSimOGLPressionado("r2");
    c.passoAPasso = botaoSimOGLPressionado("r3");
}

// The shadows switch, known by its role; 0 when the bar has none.
int botaoSombras() { return barra().indiceDoPapel(plataforma::PapelBotao::sombra); }

void lerSwitches() {
    botoesCenaOGL.transparente = botaoSimOGLPressionado("r86");
    botoesCenaOGL.fundo = botaoSimOGLPressionado("r90");
    botoesCenaOGL.quatroVistas = botaoSimOGLPressionado("r92");
    botoesCenaOGL.fundoEsboco = botaoSimOGLPressionado("r93");
    botoesCenaOGL.eixos = botaoSimOGLPressionado("r82");
    botoesCenaOGL.perfis = botaoSimOGLPressionado("r23");
    botoesCenaOGL.sombras = barra().valor(botaoSombras());
}

// The step timer: faster with the speed bar, four times slower in slow motion.
int intervaloPasso() {
    const CaixaISO& c = estadoSimulacao3D().caixa;
    const int v = std::clamp(c.velocidade, c.velocidadeMinima, c.velocidadeMaxima);
    return (c.lento ? 4 : 1) * 600 / std::max(v, 1);
}

// The model and the box from the window's program.
void mostrarPrograma() {
    const GrupoLinhasISO& g = programaOGL;
    const Perfil* chapa = estadoCorte.chapaDefinida >= 1 && estadoCorte.contornosChapa.size() > 1 ? &estadoCorte.contornosChapa[1] : nullptr;
    std::vector<const Perfil*> pecas;
    const Documento& d = documentoAtual;
    for (const auto [i, p] : d.tabelaPerfis.faixa(1, d.maiorNumeroPerfil))
        if (p.elementosAtivos > 0) pecas.push_back(&p);
    montarModeloCena3D(modeloCena3D, g, chapa, estadoCorte.espessuraChapa, pecas, parametrosSistema.coresSistema[12]);
    std::string texto;
    inicioLinhas.clear();
    const size_t n = static_cast<size_t>(g.contar());
    for (size_t i = 0; i < n; ++i) {
        inicioLinhas.push_back(static_cast<int32_t>(texto.size()));
        texto += g.texto(i);
        texto += "\r\n";
    }
    EstadoSimulacao3D& f = estadoSimulacao3D();
    f.caixa.texto.definirTexto(texto);
    // The marks that still match a line keep their red.
    for (size_t i = 0; i < n; ++i) {
        const std::string linha = std::string(g.texto(i)) + "\r\n";
        if (std::find(marcasParadaISO.begin(), marcasParadaISO.end(), linha) == marcasParadaISO.end())
            continue;
        f.caixa.texto.definirSelStart(inicioLinhas[i]);
        f.caixa.texto.definirSelLength(static_cast<int32_t>(linha.size()));
        f.caixa.texto.definirSelColor(255);
    }
    f.caixa.texto.definirSelStart(0);
    f.caixa.texto.definirSelLength(0);
    f.linhaAtual = -1;
    linhaCenaOGL = -1;
    janelaSimulacaoOGL().carregarDocumento();
}

void mostrarLeituras(int32_t i);

// The window's program from the program in memory.
void carregarPrograma() {
    programaOGL = estadoSaidaNC.linhasISO[0];
    mostrarPrograma();
}

// The box's text, as the user edited it, becomes the program simulated: its
// lines read as the reader reads the generated program, the model built from
// them. Lines that cannot come from the writer are named once, as for any
// program read.
void lerTextoEditado() {
    EstadoSimulacao3D& f = estadoSimulacao3D();
    GrupoLinhasISO g;
    const std::string& texto = f.caixa.texto.texto();
    size_t inicio = 0;
    while (inicio < texto.size()) {
        size_t fim = texto.find('\n', inicio);
        if (fim == std::string::npos) fim = texto.size();
        std::string_view linha = std::string_view(texto).substr(inicio, fim - inicio);
        if (!linha.empty() && linha.back() == '\r') linha.remove_suffix(1);
        g.acrescentar(linha);
        inicio = fim + 1;
    }
    DanoLeituraISO dano;
    lerMovimentosISO(g, estadoCorte.espessuraChapa, dano);
    if (dano.linhasDanificadas > 0)
        reportarErro(mensagemConteudoInvalido, std::to_string(dano.primeiraLinha),
                     std::to_string(dano.linhasDanificadas), "ISO", true);
    programaOGL = std::move(g);
    f.caixa.modificado = false;
    mostrarPrograma();
    mostrarLeituras(-1);
    janelaSimulacaoOGL().definirProgresso(-1);
}

// The box editable (the run stopped: its keys type) or read-only again, when
// an edit is read into the simulation.
void definirEdicao(bool editavel) {
    EstadoSimulacao3D& f = estadoSimulacao3D();
    JanelaSimulacaoOGL& j = janelaSimulacaoOGL();
    if (editavel) {
        definir("r2", false);
        definir("r3", false);
        f.caixa.simular = f.caixa.passoAPasso = false;
    }
    f.caixa.bloqueada = !editavel;
    j.definirBloqueada(!editavel);
    if (!editavel && f.caixa.modificado) lerTextoEditado();
}

// A word of a program line outside comments: its letter and the text of its
// number, in order.
std::vector<std::pair<char, std::string>> palavrasDaLinhaISO(const std::string& t) {
    std::vector<std::pair<char, std::string>> r;
    int comentario = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '(') ++comentario;
        else if (c == ')' && comentario > 0) --comentario;
        else if (comentario == 0 && std::isalpha(static_cast<unsigned char>(c))) {
            size_t j = i + 1;
            while (j < t.size() && (std::isdigit(static_cast<unsigned char>(t[j])) || t[j] == '.' || t[j] == '-' ||
                                    t[j] == '+'))
                ++j;
            if (j > i + 1) r.emplace_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))),
                                          t.substr(i + 1, j - i - 1));
            i = j - 1;
        }
    }
    return r;
}

// The readouts of a line: where the tool stands, and the line's words.
void mostrarLeituras(int32_t i) {
    JanelaSimulacaoOGL& j = janelaSimulacaoOGL();
    for (int k = 2; k < 11; ++k) j.definirLeitura(k, "");
    if (i < 0 || i >= modeloCena3D.linhasDoModelo()) return;
    const auto& p = modeloCena3D.posicaoFerramenta[static_cast<size_t>(i)];
    j.definirLeitura(0, formatarNumero(p[0], ".1.3.."));
    j.definirLeitura(1, formatarNumero(p[1], ".1.3.."));
    int g = 4;
    for (const auto& [letra, valor] : palavrasDaLinhaISO(std::string(programaOGL.texto(static_cast<size_t>(i))))) {
        switch (letra) {
            case 'Z': j.definirLeitura(2, valor); break;
            case 'C': j.definirLeitura(3, valor); break;
            case 'G':
                if (g <= 6) j.definirLeitura(g++, valor);
                break;
            case 'M': j.definirLeitura(7, valor); break;
            case 'F': j.definirLeitura(8, valor); break;
            case 'S': j.definirLeitura(9, valor); break;
            case 'N': j.definirLeitura(10, valor); break;
            default: break;
        }
    }
}

bool linhaMarcada(int32_t i) {
    if (i < 0 || i >= programaOGL.linhasEmUso) return false;
    const std::string linha = std::string(programaOGL.texto(static_cast<size_t>(i))) + "\r\n";
    return std::find(marcasParadaISO.begin(), marcasParadaISO.end(), linha) != marcasParadaISO.end();
}

// Shows line i: selected in the box, its readouts, the progress, the scene.
void mostrarLinha(int32_t i) {
    EstadoSimulacao3D& f = estadoSimulacao3D();
    JanelaSimulacaoOGL& j = janelaSimulacaoOGL();
    f.linhaAtual = i;
    linhaCenaOGL = i;
    if (i >= 0 && static_cast<size_t>(i) < inicioLinhas.size()) {
        const int32_t inicio = inicioLinhas[static_cast<size_t>(i)];
        const int32_t fim = static_cast<size_t>(i) + 1 < inicioLinhas.size()
                                ? inicioLinhas[static_cast<size_t>(i) + 1]
                                : static_cast<int32_t>(f.caixa.texto.texto().size());
        f.caixa.texto.definirSelStart(inicio);
        f.caixa.texto.definirSelLength(fim - inicio);
        j.mostrarSelecao();
    }
    mostrarLeituras(i);
    const int32_t n = modeloCena3D.linhasDoModelo();
    j.definirProgresso(n > 0 ? static_cast<int>((static_cast<int64_t>(i) + 1) * 100 / n) : -1);
    desenharCenaOGL();
}

void aoClicar(int botao) { clicarBotaoSimOGL(barra().chave(botao)); }

// The view commands of the bar: the sketch view bar's key each runs.
constexpr std::pair<const char*, const char*> comandosVista[] = {
    {"r71", "r1"}, {"r72", "r2"}, {"r73", "r6"}, {"r74", "r4"}, {"r75", "r8"}, {"r76", "r7"}, {"r80", "r9"}};
const char* teclaDaVista(const std::string& chave) {
    for (const auto& [botao, tecla] : comandosVista)
        if (chave == botao) return tecla;
    return nullptr;
}

// The image tag of each button of the bar, as the image list keys them by
// the button's number; the edit switch of the ISO box has a picture of its own.
std::string tagDaImagem(const std::string& chave) {
    static const std::pair<const char*, const char*> tags[] = {
        {"r1", "fim"},    {"r2", "go"},       {"r3", "stop"},   {"r4", "rodar"},        {"r5", "editar"},
        {"r17", "seta"},  {"r18", "editarISO"}, {"r23", "geoOGL"}, {"r71", "zmais"},   {"r72", "zmenos"},
        {"r73", "mover"}, {"r74", "vot"},     {"r75", "zoom"},  {"r76", "girar"},       {"r80", "viso"},
        {"r81", "vxy"},   {"r82", "eixos"},   {"r83", "zvertical"}, {"r86", "transparente"}, {"r90", "fundo"},
        {"r91", "sombra"}, {"r92", "4j"},     {"r93", "wf"},    {"r94", "esfera"}};
    for (const auto& [k, tag] : tags)
        if (chave == k) return tag;
    return "";
}

void adicionarBotao(plataforma::BarraFerramentas& b, const std::string& chave, const std::string& legenda,
                    const std::string& dica) {
    if (b.indice(chave)) return;
    b.adicionar(chave, legenda, dica.empty() ? legenda : dica);
}

// A row of a section of the command tables by its number: label and hint.
const ItemSecao* linhaDaSecao(const std::string& secao, int32_t numero) {
    for (const SecaoComandos& s : tabelaComandos.secoes) {
        if (s.chave != secao) continue;
        for (int32_t k = 1; k <= s.numItens() && k < static_cast<int32_t>(s.itens.size()); ++k)
            if (std::abs(s.itens[static_cast<size_t>(k)].indice) == numero) return &s.itens[static_cast<size_t>(k)];
    }
    return nullptr;
}

// The bar: the run switches and the view commands take the captions of the
// 2D simulation's and the view bar's rows; the OpenGL rows (English only)
// give their hints; the rest take the window's own captions.
void montarBarra(plataforma::BarraFerramentas& b) {
    const auto rotulo = [](const char* secao, int32_t n) {
        const ItemSecao* i = linhaDaSecao(secao, n);
        return i ? i->rotulo : std::string();
    };
    const auto dica = [](const char* secao, int32_t n) {
        const ItemSecao* i = linhaDaSecao(secao, n);
        return i ? aparar(i->dica) : std::string();
    };
    const auto dicaOGL = [&](int32_t n, const std::string& outra) {
        const std::string d = dica("SIMU2", n);
        return d.empty() ? outra : d;
    };
    adicionarBotao(b, "r1", rotulo("SIMU1", 1), dicaOGL(1, dica("SIMU1", 1)));
    adicionarBotao(b, "r2", rotulo("SIMU1", 2), dica("SIMU1", 2));
    adicionarBotao(b, "r3", rotulo("SIMU1", 3), dica("SIMU1", 3));
    adicionarBotao(b, "r5", obterMensagemGeral(1502), "");
    adicionarBotao(b, "r17", obterMensagemGeral(1503), "");
    adicionarBotao(b, "r18", obterMensagemGeral(1511), "");
    const std::pair<const char*, int32_t> vistasBarra[] = {{"r71", 1}, {"r72", 2}, {"r73", 6}, {"r74", 4},
                                                           {"r75", 8}, {"r76", 7}, {"r80", 9}, {"r81", 10}};
    for (const auto& [chave, n] : vistasBarra) adicionarBotao(b, chave, rotulo("VD", n), dica("VD", n));
    adicionarBotao(b, "r82", obterMensagemGeral(1504), "");
    adicionarBotao(b, "r83", obterMensagemGeral(1505), "");
    adicionarBotao(b, "r23", rotulo("SIMU1", 6), dicaOGL(23, dica("SIMU1", 6)));
    adicionarBotao(b, "r86", obterMensagemGeral(1506), "");
    adicionarBotao(b, "r90", obterMensagemGeral(1507), dicaOGL(90, ""));
    adicionarBotao(b, "r91", obterMensagemGeral(1512), dicaOGL(91, ""));
    adicionarBotao(b, "r93", obterMensagemGeral(1508), "");
    adicionarBotao(b, "r92", rotulo("SIMU1", 9), dicaOGL(92, dica("SIMU1", 9)));
    adicionarBotao(b, "r94", obterMensagemGeral(1509), "");
    // Every button shows its picture, named by its image tag.
    for (int i = 1; i <= b.contar(); ++i) {
        const plataforma::Imagem imagem = iconeSimulacaoOGL(tagDaImagem(b.chave(i)));
        if (imagem.largura > 0) b.definirImagem(i, imagem);
    }
    b.definirPapelBotao(b.indice("r91"), plataforma::PapelBotao::sombra);
}

void aoPedirFechar() { fecharSimulacaoOGL(); }

// The ISO box's keys, with the run buttons following them and the render
// pass the keys ask for.
bool aoTeclaCaixa(int codigo, int shift) {
    EstadoSimulacao3D& f = estadoSimulacao3D();
    escreverBotoesNaCaixa();
    const bool engolida = teclaBaixadaCaixaISO(f.caixa, codigo, shift);
    lerBotoesDaCaixa();
    JanelaSimulacaoOGL& j = janelaSimulacaoOGL();
    j.definirVelocidade(f.caixa.velocidade, f.caixa.velocidadeMinima, f.caixa.velocidadeMaxima);
    j.definirLento(f.caixa.lento);
    if (j.temporizadorLigado()) j.ligarTemporizador(intervaloPasso());
    return engolida;
}

int aoCaractereCaixa(int c) {
    EstadoSimulacao3D& f = estadoSimulacao3D();
    janelaSimulacaoOGL().lerSelecao();
    return teclaDigitadaCaixaISO(f.caixa, c);
}

void aoMouseCaixa(int botao, int shift) {
    EstadoSimulacao3D& f = estadoSimulacao3D();
    JanelaSimulacaoOGL& j = janelaSimulacaoOGL();
    f.caixa.titulo = j.titulo();
    mouseBaixadoCaixaISO(f.caixa, botao, shift);
    if (j.titulo() != f.caixa.titulo) {
        j.definirTitulo(f.caixa.titulo);
        j.definirCaixaCheia(f.caixa.titulo == " ");
    }
}

void aoDuploCliqueCaixa() {
    marcarParada(estadoSimulacao3D().caixa);
    janelaSimulacaoOGL().carregarDocumento();
}

// ---- The light-position dialog ----

// The cursor's screen position before the dialog took it.
int xCursorSalvo = 0, yCursorSalvo = 0;

void colocarMarcadores(double x, double y) {
    plataforma::DialogoLuzOGL& d = dialogoLuzOGL();
    const auto centrar = [&d](int i, double cx, double cy) {
        d.moverMarcador(i, cx - d.ladoMarcador(i) / 2.0, cy - d.ladoMarcador(i) / 2.0);
    };
    centrar(1, 0, 0);
    centrar(2, x, y);
    centrar(0, -x, -y);
}

void aoMouseLuz(plataforma::SuperficieImagem::EventoMouse evento, int botao, double x, double y) {
    using Evento = plataforma::SuperficieImagem::EventoMouse;
    plataforma::DialogoLuzOGL& d = dialogoLuzOGL();
    if (evento == Evento::pressionar) {
        if (botao == 2) {
            d.fechar();
            return;
        }
        if (botao != 1) return;
        colocarMarcadores(x, y);
        d.moverMarcador(3, x / 6 - 4, y / 6 - 4);
    } else if (evento == Evento::mover && botao == 1) {
        double e2 = 0, t2 = 0, e3 = 0, t3 = 0;
        d.posicaoMarcador(2, e2, t2);
        d.posicaoMarcador(3, e3, t3);
        double cx = e2 + d.ladoMarcador(2) / 2.0, cy = t2 + d.ladoMarcador(2) / 2.0;
        const double l = -d.larguraEscala() / 2.0, t = -d.alturaEscala() / 2.0;
        // Each axis only while the pointer is inside on it.
        if (x > l && x < l + d.larguraEscala()) cx = x, e3 = x / 6 - 4;
        if (y > t && y < t + d.alturaEscala()) cy = y, t3 = y / 6 - 4;
        colocarMarcadores(cx, cy);
        d.moverMarcador(3, e3, t3);
    } else if (evento == Evento::soltar && botao == 1) {
        tabelaLuzes[0].x = static_cast<float>(x * 5);
        tabelaLuzes[0].y = static_cast<float>(y * -5);
        desenharCenaOGL();
    }
}

void aoAtivarLuz() {
    plataforma::DialogoLuzOGL& d = dialogoLuzOGL();
    plataforma::DialogoLuzOGL::posicaoPonteiro(xCursorSalvo, yCursorSalvo);
    const double x = tabelaLuzes[0].x / 5.0, y = -tabelaLuzes[0].y / 5.0;
    colocarMarcadores(x, y);
    d.moverMarcador(3, tabelaLuzes[0].x / 30.0 - 4, -tabelaLuzes[0].y / 30.0 - 4);
    d.moverPonteiro(std::round(x), std::round(y));
}

void aoDesativarLuz() { plataforma::DialogoLuzOGL::moverPonteiroTela(xCursorSalvo, yCursorSalvo); }

void mostrarListaDoPrograma() {
    estadoListaFerramentas().indice = 2;
    mostrarListaFerramentas();
}

}  // namespace

EstadoSimulacao3D& estadoSimulacao3D() {
    static EstadoSimulacao3D f;
    return f;
}

JanelaSimulacaoOGL& janelaSimulacaoOGL() {
    // Never destroyed: its widgets must not outlive the application object.
    static JanelaSimulacaoOGL* janela = nullptr;
    if (!janela) {
        janela = new JanelaSimulacaoOGL(estadoSimulacao3D().caixa.texto);
        janela->definirTitulo(obterMensagemGeral(0));
        janela->barra().aoClicar = aoClicar;
        janela->aoPedirFechar = aoPedirFechar;
        janela->aoTeclaCaixa = aoTeclaCaixa;
        janela->aoCaractereCaixa = aoCaractereCaixa;
        janela->aoMouseCaixa = aoMouseCaixa;
        janela->aoDuploCliqueCaixa = aoDuploCliqueCaixa;
        janela->aoMudarVelocidade = [](int v) {
            estadoSimulacao3D().caixa.velocidade = v;
            if (janelaSimulacaoOGL().temporizadorLigado()) janelaSimulacaoOGL().ligarTemporizador(intervaloPasso());
        };
        janela->aoMudarLento = [](bool v) { estadoSimulacao3D().caixa.lento = v; };
        janela->aoTemporizador = passoSimulacaoOGL;
        const CaixaISO& c = estadoSimulacao3D().caixa;
        janela->definirVelocidade(c.velocidade, c.velocidadeMinima, c.velocidadeMaxima);
        janela->definirBloqueada(true);
        estadoSimulacao3D().caixa.bloqueada = true;
        estadoSimulacao3D().caixa.renderizar = desenharCenaOGL;
    }
    if (janela->barra().contar() == 0) montarBarra(janela->barra());
    return *janela;
}

bool botaoSimOGLPressionado(const char* chave) {
    plataforma::BarraFerramentas& b = barra();
    const int i = b.indice(chave);
    return i != 0 && b.valor(i);
}

void abrirSimulacaoOGL(bool quatroVistas) {
    EstadoSimulacao3D& f = estadoSimulacao3D();
    if (f.simulacaoOGLAtiva) return;
    JanelaSimulacaoOGL& j = janelaSimulacaoOGL();
    JanelaPrincipal& principal = janelaPrincipal();
    if (!principal.janela.vistaOpenGL().disponivel()) {
        reportarErro(mensagemSemOpenGL, "", "", "", true);
        return;
    }
    plotarPercursoFerramenta();
    if (!programaISOTemMovimento()) {
        reportarErro(mensagemSemPercurso, "", "", "", true);
        return;
    }
    f.simulacaoOGLAtiva = true;
    f.passos = 0;
    f.caixa.simular = f.caixa.passoAPasso = false;
    // A scene without lights would be dark: the defaults before the first use.
    if (std::all_of(tabelaLuzes.begin(), tabelaLuzes.end(), [](const Luz& l) { return l.ligada == 0; }))
        definirLuzesPadrao(botaoSimOGLPressionado("r90"));
    definir("r92", quatroVistas);
    definir("r23", true);
    if (const int sombras = botaoSombras()) barra().definirValor(sombras, true);
    definir("r18", false);
    f.caixa.bloqueada = true;
    j.definirBloqueada(true);
    lerSwitches();
    // The window lies in room kept clear at the foot of the drawing area,
    // under the 3D view, so that it covers none of the views whatever the
    // screen's size. Its frame is the window system's; before its first
    // showing the main window's stands for it (the system frames both alike).
    int me = 0, mt = 0, md = 0, mb = 0;
    j.moldura(me, mt, md, mb);
    if (me + mt + md + mb == 0) principal.janela.moldura(me, mt, md, mb);
    constexpr int folga = 2;
    const int rodape = JanelaSimulacaoOGL::alturaPropria + mt + mb + 2 * folga;
    principal.janela.reservarRodapeVistaOpenGL(std::min(rodape, principal.janela.superficie().altura() / 2));
    // The first 3D view of a session is fitted to the model; later ones come
    // back as the user left them.
    const bool primeiraVista = principal.vistaOGL.altura == 0;
    principal.prepararJanelaOGL(-1);
    carregarPrograma();
    if (primeiraVista && enquadrarModeloCena3D(vistaEmUso(), modeloCena3D, aspectoControle3D)) prepararVista();
    mostrarLeituras(-1);
    j.definirProgresso(-1);
    int rx = 0, ry = 0, rl = 0, ra = 0;
    principal.janela.rodapeVistaOpenGLNaTela(rx, ry, rl, ra);
    j.mostrar(rx + folga, ry + folga, std::max(rl - 2 * folga - me - md, 1), std::max(ra - 2 * folga - mt - mb, 1));
    j.ligarTemporizador(intervaloPasso());
    desenharCenaOGL();
}

void fecharSimulacaoOGL() {
    EstadoSimulacao3D& f = estadoSimulacao3D();
    if (!f.simulacaoOGLAtiva) return;
    JanelaSimulacaoOGL& j = janelaSimulacaoOGL();
    j.desligarTemporizador();
    definir("r2", false);
    definir("r3", false);
    definir("r1", false);
    definir("r18", false);
    f.caixa.bloqueada = true;
    j.definirBloqueada(true);
    f.caixa.simular = f.caixa.passoAPasso = false;
    j.esconder();
    marcasParadaISO.clear();
    f.simulacaoOGLAtiva = false;
    f.caixa.modificado = false;
    linhaCenaOGL = -1;
    JanelaPrincipal& principal = janelaPrincipal();
    principal.prepararJanelaOGL(0);
    principal.janela.reservarRodapeVistaOpenGL(0);
    principal.habilitarControlesCroqui(true);
    principal.habilitarBarraVista(true);
    principal.redesenharEsboco();
}

void clicarBotaoSimOGL(const std::string& chave) {
    EstadoSimulacao3D& f = estadoSimulacao3D();
    plataforma::BarraFerramentas& b = barra();
    const int botao = b.indice(chave);
    const bool pressionado = botao && b.valor(botao);
    JanelaPrincipal& principal = janelaPrincipal();
    const auto comandoVista = [&](const char* tecla) {
        // A mouse tool of the view bar starts from its button pressed.
        plataforma::BarraFerramentas& vista = principal.tb(20);
        const int v = vista.indice(tecla);
        const std::string t = tecla;
        if (v && (t == "r1" || t == "r6" || t == "r7" || t == "r8")) vista.definirValor(v, true);
        principal.executarBotaoVista(tecla);
        principal.setarCursorOgl(2);
        if (botao) b.definirValor(botao, false);
    };
    if (chave == "r1") {
        fecharSimulacaoOGL();
        return;
    } else if (chave == "r2" || chave == "r3") {
        // A run asked for while the box is edited takes the edit first.
        if (pressionado && !f.caixa.bloqueada) {
            definir("r18", false);
            definirEdicao(false);
            if (botao) b.definirValor(botao, true);
        }
        if (chave == "r3" && pressionado) limparMarcasParada(f.caixa), janelaSimulacaoOGL().carregarDocumento();
        escreverBotoesNaCaixa();
    } else if (chave == "r5") {
        mostrarListaDoPrograma();
        if (botao) b.definirValor(botao, false);
        lerPercursoISO();
    } else if (chave == "r18") {
        definirEdicao(pressionado);
    } else if (chave == "r17") {
        // Read again from the program in memory: an edit of the box is dropped.
        definir("r18", false);
        f.caixa.modificado = false;
        definirEdicao(false);
        plotarPercursoFerramenta();
        carregarPrograma();
        if (botao) b.definirValor(botao, false);
    } else if (const char* tecla = teclaDaVista(chave)) {
        comandoVista(tecla);
    } else if (chave == "r81") {
        Vista& v = vistaEmUso();
        v.anguloA = 0;
        v.anguloB = -90;
        prepararVista();
        if (botao) b.definirValor(botao, false);
    } else if (chave == "r83") {
        f.eixoZVertical = pressionado;
    } else if (chave == "r90") {
        definirLuzesPadrao(pressionado);
    } else if (chave == "r94") {
        mostrarDialogoLuzOGL();
        if (botao) b.definirValor(botao, false);
    }
    lerSwitches();
    desenharCenaOGL();
}

void processarAtalhoOGL(const std::string& tecla, int32_t shift) {
    std::string t = tecla;
    for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    Vista& v = vistaEmUso();
    if ((t == "Z" || t == "X") && shift == 0) {
        if (t == "Z" && v.altura > 0.1f) v.altura = static_cast<float>(v.altura / 1.1);
        if (t == "X" && v.altura < 10000) v.altura = static_cast<float>(v.altura * 1.1);
    } else if (t == "Z" || t == "X") {
        const double sinal = t == "Z" ? 1 : -1;
        const double r = circuloVista.raio > 0 ? circuloVista.raio : 1;
        const double giro = shift == 1 ? 10 * sinal : 0, inclinacao = shift == 2 ? 10 * sinal : 0;
        const auto ajustar = [](double a) {
            if (a > 180) a -= 360;
            if (a < -180) a += 360;
            return static_cast<float>(a);
        };
        v.anguloA = ajustar(v.anguloA - giro / r * 180 / pi);
        v.anguloB = ajustar(v.anguloB + inclinacao / r * 180 / pi);
    }
    prepararVista();
    desenharCenaOGL();
}

void passoSimulacaoOGL() {
    EstadoSimulacao3D& f = estadoSimulacao3D();
    JanelaSimulacaoOGL& j = janelaSimulacaoOGL();
    // No step while the box is being edited.
    if (!f.simulacaoOGLAtiva || !botaoSimOGLPressionado("r2") || !f.caixa.bloqueada) return;
    const int32_t n = modeloCena3D.linhasDoModelo();
    // A finished run starts again from the first line.
    int32_t i = f.linhaAtual + 1;
    if (i >= n) i = 0;
    if (n > 0) {
        mostrarLinha(i);
        ++f.passos;
    }
    const bool fim = n == 0 || i >= n - 1;
    if (fim || linhaMarcada(i) || botaoSimOGLPressionado("r3")) {
        definir("r2", false);
        escreverBotoesNaCaixa();
    }
    if (j.temporizadorLigado()) j.ligarTemporizador(intervaloPasso());
}

plataforma::DialogoLuzOGL& dialogoLuzOGL() {
    static plataforma::DialogoLuzOGL* d = nullptr;
    if (!d) {
        d = new plataforma::DialogoLuzOGL();
        d->definirTitulo(obterMensagemGeral(0));
        d->aoMouse = aoMouseLuz;
        d->aoAtivar = aoAtivarLuz;
        d->aoDesativar = aoDesativarLuz;
        d->aoPedirFechar = [] { dialogoLuzOGL().fechar(); };
    }
    return *d;
}

void mostrarDialogoLuzOGL() { dialogoLuzOGL().mostrarModal(); }
