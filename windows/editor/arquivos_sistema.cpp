// The file dialog's requests, start paths, folder test and remembered folders.
#include "windows/editor/arquivos_sistema.h"

#include <cctype>

#include <filesystem>

#include "platform/arquivos.h"
#include "platform/widgets/caixas.h"
#include "platform/widgets/dialogo_arquivos.h"
#include "platform/roteiro.h"
#include "kernel/geometry/desenho_esboco.h"
#include "kernel/geometry/elementos.h"
#include "model/vistas.h"
#include "platform/widgets/superficie.h"
#include "windows/editor/previa_arquivos.h"
#include "windows/editor/regras_arquivos.h"
#include "drawing/caneta.h"
#include "drawing/transformacoes.h"
#include "statements/settings/arquivo_configuracao.h"
#include "texts/ini_sistema.h"
#include "texts/listas.h"
#include "texts/mensagens_editor.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

namespace fs = std::filesystem;

namespace {

bool eBarra(char c) { return c == '\\' || c == '/'; }

// A chosen folder without the separator at its end (a drive root keeps it).
std::string semBarraFinal(std::string pasta) {
    if (pasta.size() > 1 && eBarra(pasta.back()) && pasta[pasta.size() - 2] != ':') pasta.pop_back();
    return pasta;
}

bool existeEntrada(const std::string& caminho) {
    std::error_code ec;
    return fs::exists(plataforma::caminhoNativo(caminho), ec);
}

// A folder that counts as one for the dialog's folder following: a folder
// that may be written into (a read-only folder does not count).
bool pastaSimples(const std::string& caminho) {
    if (!plataforma::existePasta(caminho)) return false;
    std::error_code ec;
    const auto permissoes = fs::status(plataforma::caminhoNativo(caminho), ec).permissions();
    return !ec && (permissoes & fs::perms::owner_write) != fs::perms::none;
}

// The folder part of a path for the folder list: no separator at its end,
// except at a root.
std::string pastaDe(const std::string& caminho, size_t barra) {
    if (barra == 0) return caminho.substr(0, 1);
    std::string pasta = caminho.substr(0, barra);
    if (!pasta.empty() && pasta.back() == ':') pasta += '\\';
    return pasta;
}

}  // namespace

size_t posicaoUltimaBarra(const std::string& caminho) { return caminho.find_last_of("\\/"); }

ArquivosSessao& arquivosSessao() {
    static ArquivosSessao janela;
    return janela;
}


void ArquivosSessao::ShowOpen(const std::string& tipo) { mostrarForma(tipo, PedidoArquivo::abrir); }
void ArquivosSessao::showSave(const std::string& tipo) { mostrarForma(tipo, PedidoArquivo::salvar); }
void ArquivosSessao::showDir(const std::string& tipo) { mostrarForma(tipo, PedidoArquivo::pasta); }

void ArquivosSessao::mostrarForma(const std::string& tipo, PedidoArquivo pedido) {
    if (!carregada_) {
        Caption = obterMensagemGeral(0);
        iniciarMensagensArquivos();
        carregada_ = true;
    }
    // A folder request keeps the title of the last file request.
    if (pedido == PedidoArquivo::abrir) tituloDialogo_ = obterMensagemArquivos(1) + ": ";
    else if (pedido == PedidoArquivo::salvar) tituloDialogo_ = obterMensagemArquivos(2) + ": ";
    modo = pedido;
    GetDirNome(tipo);
    prepararCaminhoInicial();
    setarTipo();
    // The title says what is asked ("Open: ", "Save: "); a folder request
    // keeps the last one, and before any the system's name it was loaded
    // with. The folder the lists show is in the folder box.
    if (!tituloDialogo_.empty()) Caption = tituloDialogo_;
    if (!motivo.empty() && pedido != PedidoArquivo::pasta) Caption = tituloDialogo_ + motivo;
    motivo.clear();

    aceito = false;
    if (!plataforma::roteiro::ativo()) {
        mostrarJanela();
        return;
    }
    const plataforma::roteiro::Passo passo =
        plataforma::roteiro::consumir("arquivo", {"arquivo", Caption, nomeDoFile, 0, 0});
    if (passo.resposta != plataforma::respostaOk) return;
    aceito = true;
    if (!passo.texto.empty()) nomeDoFile = passo.texto;
    if (modo == PedidoArquivo::pasta) pastaAtual = semBarraFinal(nomeDoFile);
}

void ArquivosSessao::mostrarJanela() {
    plataforma::DialogoArquivos janela;
    janela.listar = [](const std::string& pasta, const std::string& padrao) {
        return listarArquivosDaPasta(pasta, padrao);
    };
    janela.aceitaCaractere = aceitaCaractereNome;
    janela.indiceDigitado = [this](const std::vector<std::string>& arquivos, const std::string& texto,
                                   const std::string& pasta) {
        return indiceDigitacao(arquivos, texto, pasta, unidadeAtual);
    };
    janela.aoMudarNome = [&](const std::string& texto) {
        const std::string pasta = pastaSeguidaPeloNome(texto);
        if (!pasta.empty()) setarDiretorio(janela, pasta);
    };
    janela.aoEsc = [&] {
        aceito = false;
        janela.fechar();
    };
    janela.aoOk = [&] {
        const ResultadoOk r = decidirOk(modo, janela.nome(), janela.pasta(), janela.selecionado());
        switch (r.decisao) {
            case DecisaoOk::aceitar:
                nomeDoFile = r.texto;
                pastaAtual = janela.pasta();
                aceito = true;
                janela.fechar();
                break;
            case DecisaoOk::nomeReservado:
                plataforma::mostrarCaixa(r.texto + "\n" + obterMensagemArquivos(4), plataforma::Botoes::ok,
                                         plataforma::Icone::informacao, obterMensagemGeral(0));
                janela.focarNome();
                break;
            case DecisaoOk::nada:
                // A folder typed in the name box: the lists follow it.
                setarDiretorio(janela, r.texto);
                break;
            case DecisaoOk::reescrever:
                janela.definirNome(r.texto);
                janela.focarNome();
                break;
            case DecisaoOk::naoEncontrado:
                // Nothing to open under that name: said, and the typed text
                // stays for the user to mend.
                plataforma::mostrarCaixa(r.texto + "\n" + obterMensagemEditor(80), plataforma::Botoes::ok,
                                         plataforma::Icone::informacao, obterMensagemGeral(0));
                janela.focarNome();
                break;
        }
    };
    // The details line and the preview follow the name box; the picture box
    // doubles as a small view of the drawing (view 6) the keys Z, X, C and V
    // zoom about the pointer.
    plataforma::SuperficieRaster vistaPrevia(240, 220);
    janela.aoMudarTextoNome = [&](const std::string& texto) { mostrarDetalhes(janela, texto); };
    janela.figura().aoMouse = [&](plataforma::SuperficieImagem::EventoMouse evento, int, int, double x, double y) {
        if (evento == plataforma::SuperficieImagem::EventoMouse::mover) moverMouseNaPrevia(x, y);
    };
    janela.figura().aoCaractere = [&](int c) { teclaNaPrevia(janela.figura(), vistaPrevia, c); };
    // The format box: how the program text is written and read.
    janela.aoMarcarCaixa = [&](bool marcada) {
        clicarRtf(marcada);
        janela.definirCaixa(legendaRtf, rtfMarcado);
    };
    const SelecaoNome selecao = selecaoNomeInicial(nomeDoFile, modo);
    janela.definir({Caption, pastaAtual, itensFiltro, nomeDoFile, selecao.inicio, selecao.tamanho, true,
                    modo == PedidoArquivo::pasta ? std::string() : legendaRtf, rtfMarcado});
    mostrarDetalhes(janela, janela.nome());
    janela.mostrarModal();
    janela.figura().mostrarSuperficie(nullptr);
    if (aceito && modo == PedidoArquivo::pasta) pastaAtual = semBarraFinal(nomeDoFile);
}

void ArquivosSessao::mostrarDetalhes(plataforma::DialogoArquivos& janela, const std::string& texto) {
    plataforma::SuperficieImagem& figura = janela.figura();
    const PreviaArquivo p = prepararPrevia(texto, 240, 220);
    janela.definirDetalhes(p.detalhes);
    switch (p.acao) {
        case PreviaArquivo::Acao::limpar:
            figura.mostrarSuperficie(nullptr);
            figura.mostrarImagem(plataforma::Imagem{});
            janela.definirTextoPrevia("");
            break;
        case PreviaArquivo::Acao::manter:
            break;
        case PreviaArquivo::Acao::figura:
            janela.mostrarFigura(true);
            if (p.figuraLida) {
                figura.mostrarSuperficie(nullptr);
                figura.mostrarImagem(p.imagem);
            }
            break;
        case PreviaArquivo::Acao::texto:
            janela.mostrarFigura(false);
            tipoDoArquivo = p.formato;
            if (!p.carregar) break;
            if (p.textoLido) janela.definirTextoPrevia(p.texto);
            setarTipo();
            janela.definirCaixa(legendaRtf, rtfMarcado);
            break;
    }
}

void ArquivosSessao::moverMouseNaPrevia(double x, double y) {
    const Vista& v = vistas[6];
    const double a = v.altura / 220.0;
    xMouseVista_ = v.centroX + (x - 240 / 2.0) * a;
    yMouseVista_ = v.centroY - (y - 220 / 2.0) * a;
}

void ArquivosSessao::teclaNaPrevia(plataforma::SuperficieImagem& figura, plataforma::SuperficieRaster& vista, int c) {
    // The picture box is drawn on through a context of its own and view 6
    // is the current view while the key works; the sketch's context is not
    // written, and its view comes back however the key ends (its next redraw
    // must not use the preview's view).
    const VistaEmUso vistaDaPrevia(6);
    ContextoDesenho proprio = contextoDesenho();
    const ContextoEmUso emUso(proprio);
    contextoDesenho().superficie = &vista;
    figura.mostrarSuperficie(&vista);
    vista.preencherForma(0, 0, vista.largura(), vista.altura(), false, 0xFFFFFF);
    Vista& v = vistas[6];
    const auto aproximar = [&](double fator) {
        v.altura = static_cast<float>(v.altura * fator);
        v.centroX = static_cast<float>(xMouseVista_ - (xMouseVista_ - v.centroX) * fator);
        v.centroY = static_cast<float>(yMouseVista_ - (yMouseVista_ - v.centroY) * fator);
    };
    const int tecla = std::toupper(c);
    bool desenhar = true;
    if (tecla == 'Z') aproximar(1 / 1.1);
    else if (tecla == 'X') aproximar(1.1);
    else if (tecla == 'C') v.centroX = static_cast<float>(xMouseVista_), v.centroY = static_cast<float>(yMouseVista_);
    else desenhar = false;
    if (desenhar) {
        prepararVista();
        desenharGeometriaDaLinha(-3);
    } else if (tecla == 'V') {
        enquadrarGeometriaDaLinha(-3);
    }
    vista.atualizar();
}

std::string ArquivosSessao::GetDirNome(const std::string& tipo) {
    itensFiltro.clear();
    auto preparar = [&](const std::string& pasta, const std::string& nome, const std::string& novoFiltro) {
        diretorio0 = plataforma::juntarCaminho(pasta, "");
        nomeDoFile = nome;
        filtro = novoFiltro;
    };
    if (tipo == "1") {
        preparar(diretorioPROG, nomePROG, modo == PedidoArquivo::abrir ? "*.*" : "*.kvc");
    } else if (tipo == "2") {
        preparar(diretorioEXEC, nomeEXEC, "*.*");
    } else if (tipo == "3") {
        preparar(diretorioDXF, nomeDXF, "*.dxf;*.dwg");
        itensFiltro = {"*.dxf", "*.dwg"};
    } else if (tipo == "4") {
        preparar(diretorioBMP, nomeBMP, "*.*");
    } else if (tipo == "5") {
        preparar(diretorioISO, nomeISO, "*.*");
    }
    itensFiltro.push_back(filtro);
    if (filtro != "*.*") itensFiltro.push_back("*.*");
    const size_t barra = posicaoUltimaBarra(nomeDoFile);
    if (barra != std::string::npos) nomeDoFile.erase(0, barra + 1);
    return diretorio0 + nomeDoFile;
}

void ArquivosSessao::prepararCaminhoInicial() {
    if (nomeDoFile.find(':') == std::string::npos) {
        nomeDoFile = (posicaoUltimaBarra(nomeDoFile) != std::string::npos ? unidadeAtual : diretorio0) + nomeDoFile;
    }
    // What the user sees is the native path, also of a name that a program
    // or a settings file holds in the Windows style.
    nomeDoFile = plataforma::caminhoNativo(nomeDoFile);
    // Climb while the folder of the name is missing (an empty folder is a
    // good place to save into); the climb stops at the root.
    for (;;) {
        const size_t barra = posicaoUltimaBarra(nomeDoFile);
        if (barra == std::string::npos) break;
        if (plataforma::existePasta(nomeDoFile.substr(0, barra + 1))) break;
        const size_t anterior = barra == 0 ? std::string::npos : nomeDoFile.find_last_of("\\/", barra - 1);
        if (anterior == std::string::npos) break;
        nomeDoFile = nomeDoFile.substr(0, anterior + 1) + nomeDoFile.substr(barra + 1);
    }
    const size_t barra = posicaoUltimaBarra(nomeDoFile);
    if (barra != std::string::npos) {
        pastaAtual = pastaDe(nomeDoFile, barra);
    } else if (!diretorio0.empty()) {
        const size_t barraPasta = posicaoUltimaBarra(diretorio0);
        pastaAtual = barraPasta + 1 == diretorio0.size() ? pastaDe(diretorio0, barraPasta) : diretorio0;
    }
    const size_t doisPontos = nomeDoFile.find(':');
    if (doisPontos != std::string::npos) unidadeAtual = nomeDoFile.substr(0, doisPontos + 1);
}

void ArquivosSessao::SetDir(const std::string& tipo) {
    std::string* pasta = nullptr;
    const std::string* nome = nullptr;
    CodigoMensagem mensagem;
    if (tipo == "1") { nome = &nomePROG; pasta = &diretorioPROG; mensagem = 1260; }
    else if (tipo == "2") { nome = &nomeEXEC; pasta = &diretorioEXEC; mensagem = 1261; }
    else if (tipo == "3") { nome = &nomeDXF; pasta = &diretorioDXF; mensagem = 1262; }
    else if (tipo == "4") { nome = &nomeBMP; pasta = &diretorioBMP; mensagem = 1263; }
    else return;

    // A name without a folder says nothing about where the files of the kind
    // live: the remembered folder stays as it is.
    const size_t barra = posicaoUltimaBarra(*nome);
    if (barra == std::string::npos) return;
    // A name a program holds in the Windows style is remembered native.
    *pasta = plataforma::caminhoNativo(nome->substr(0, barra));

    gravarLinhaConfiguracao(mensagem, *pasta);
}

namespace {

// Takes one separator off the end of a folder path; true when what is left
// names a drive alone, which counts as a folder.
bool apararPasta(std::string& s) {
    if (s.size() > 1 && eBarra(s.back())) s.pop_back();
    return !s.empty() && s.back() == ':';
}

}  // namespace

bool nomeiaPasta(const std::string& caminho) {
    std::string s = caminho;
    return apararPasta(s) || existeDiretorioSistema(s);
}

bool ArquivosSessao::existeDiretorio(std::string& caminho, bool checarAnterior) {
    std::string s = caminho;
    if (apararPasta(s)) {
        caminho = s;
        return true;
    }
    if (!checarAnterior) return existeDiretorioSistema(s);
    if (existeEntrada(s)) {
        if (!pastaSimples(s)) return false;
        caminho = s;
        return true;
    }
    const size_t barra = posicaoUltimaBarra(s);
    if (barra == std::string::npos) return false;
    const std::string pai = barra == 0 ? s.substr(0, 1) : s.substr(0, barra);
    if (!pastaSimples(pai)) return false;
    pastaAtual = pai;
    caminho = pai;
    return true;
}

bool ArquivosSessao::existeDiretorio(const std::string& caminho, bool checarAnterior) {
    std::string copia = caminho;
    return existeDiretorio(copia, checarAnterior);
}

bool ArquivosSessao::setarDiretorio(plataforma::DialogoArquivos& janela, std::string caminho) {
    if (!existeDiretorio(caminho, true)) return false;
    if (maiusculas(caminho) != maiusculas(janela.pasta())) janela.irParaPasta(caminho);
    return true;
}

std::string ArquivosSessao::pastaSeguidaPeloNome(const std::string& texto) {
    size_t corte = posicaoUltimaBarra(texto);
    if (corte == std::string::npos) corte = texto.rfind(':');
    if (corte == std::string::npos) return "";
    std::string pasta = texto.substr(0, corte + 1);
    return existeDiretorio(pasta, true) ? pasta : "";
}

void ArquivosSessao::colocarNomeESufixo() {
    nomeDoFile = nomePROG;
    // Only the name itself counts: folders may hold dots (".local").
    if (plataforma::posicaoExtensao(nomeDoFile) == std::string::npos) {
        nomeDoFile += extensaoPrograma;
        nomePROG = nomeDoFile;
    }
}

bool ehNomeSemNome(const std::string& caminho) {
    const size_t barra = posicaoUltimaBarra(caminho);
    const std::string nome = maiusculas(barra == std::string::npos ? caminho : caminho.substr(barra + 1));
    const std::string base = maiusculas(aparar(obterMensagemEditor(3)));
    const std::string extensao = maiusculas(extensaoPrograma);
    if (base.empty() || nome.size() < base.size() + extensao.size() || nome.compare(0, base.size(), base) != 0 ||
        nome.compare(nome.size() - extensao.size(), extensao.size(), extensao) != 0)
        return false;
    const std::string numero = nome.substr(base.size(), nome.size() - base.size() - extensao.size());
    return numero.find_first_not_of("0123456789") == std::string::npos;
}

void ArquivosSessao::setarTipo() {
    rtfMarcado = tipoDoArquivo == 0;
    legendaRtf = rtfMarcado ? "RTF" : "TXT";
}

void ArquivosSessao::clicarRtf(bool marcado) {
    tipoDoArquivo = marcado ? 0 : 1;
    setarTipo();
}
