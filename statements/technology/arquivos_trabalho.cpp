// The work files of the cutting technology: number fields, PRF3, CONJUNTO and
// the set-up of every work file at a new session.
#include "statements/technology/arquivos_trabalho.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "kernel/geometry/conjuntos.h"
#include "kernel/geometry/formatacao.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "language/interpretador.h"
#include "platform/arquivos.h"
#include "platform/arquivos_numerados.h"
#include "kernel/profiles/perfis.h"
#include "model/parametros_sistema.h"
#include "language/parametros.h"
#include "statements/settings/arquivo_maquinas.h"
#include "statements/technology/contorno_cl.h"
#include "statements/technology/corte_cadeia.h"
#include "statements/technology/esvaziamento.h"
#include "statements/technology/estado_cl.h"
#include "statements/technology/executor_tecnologia.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/ini_sistema.h"
#include "texts/codigo_mensagem.h"

namespace {

constexpr CodigoMensagem erroAcessoArquivo{606};
constexpr CodigoMensagem conteudoInvalido{2203};
constexpr size_t larguraCampo = 16;

// A record of a text work file: the text left-aligned, cut and blank-padded.
std::string registroTexto(std::string texto) {
    texto.resize(tamanhoRegistroCL, ' ');
    return texto;
}

bool abrirOuAvisar(int32_t numero, const std::string& nome, plataforma::AcessoArquivo acesso, int32_t tamanho) {
    const std::string caminho = caminhoArquivoTrabalho(nome);
    if (plataforma::abrirArquivoNumerado(numero, caminho, acesso, tamanho)) return true;
    reportarErro(erroAcessoArquivo, caminho, "", "", true);
    return false;
}

void apagarSeExiste(const std::string& caminho) {
    if (plataforma::existeArquivo(caminho)) plataforma::removerArquivo(caminho);
}

}  // namespace

bool descarregarOuAvisar() {
    std::string caminho;
    if (plataforma::descarregarArquivosNumerados(&caminho)) return true;
    reportarErro(erroAcessoArquivo, caminho, "", "", true);
    return false;
}

bool fecharOuAvisar(int32_t numero) {
    // The path is taken before the close forgets it.
    const std::string caminho = plataforma::caminhoArquivoNumerado(numero);
    if (plataforma::fecharArquivoNumerado(numero)) return true;
    reportarErro(erroAcessoArquivo, caminho, "", "", true);
    return false;
}

void acrescentarNumeroCampoFixo(std::string& destino, double valor) {
    // The text the general number formatter gives with eight decimals: the
    // value rounded to 15 significant digits, then half up on that text at
    // the eighth decimal, trailing zeros dropped, a leading point given its
    // zero. Built in place: a CL record holds five of these and a cut writes
    // a record per move.
    if (!std::isfinite(valor)) {
        destino.append("999999").append(larguraCampo - 6, ' ');
        return;
    }
    // The absent value fills most fields of a move's two records.
    if (valor == 999999) {
        static constexpr char campoAusente[] = "999999          ";
        static_assert(sizeof campoAusente == larguraCampo + 1);
        destino.append(campoAusente, larguraCampo);
        return;
    }
    const bool negativo = valor < 0;
    // A whole value below 1e15 is its own digits: its shortest text has at
    // most 15 of them and no decimals to round. Record numbers, sides and
    // absent values take this way, without a text of the double made.
    if (const double magnitude = std::fabs(valor); magnitude < 1e15 && magnitude == std::trunc(magnitude)) {
        // The sign and at most 15 digits fill the blank field in place.
        char campo[larguraCampo];
        std::memset(campo, ' ', sizeof campo);
        char* digitos = campo;
        if (negativo) *digitos++ = '-';
        std::to_chars(digitos, campo + sizeof campo, static_cast<int64_t>(magnitude));
        destino.append(campo, sizeof campo);
        return;
    }
    // The few values a cut writes again and again (a contour's start, where
    // its exit move ends too; the side of every cut record) are remembered
    // with their field: the same bits give the same text.
    struct Lembrado {
        uint64_t bits = 0;  // a whole value (0 among them) never comes here
        char campo[larguraCampo] = {};
    };
    thread_local Lembrado lembrados[4];
    thread_local size_t proximoLembrado = 0;
    const uint64_t bits = std::bit_cast<uint64_t>(valor);
    for (const Lembrado& l : lembrados)
        if (l.bits == bits) {
            destino.append(l.campo, larguraCampo);
            return;
        }
    char t[maiorTextoQuinzeDigitos + 1];  // the plain decimal of any finite value, with a carry
    size_t n = escreverQuinzeDigitos(std::fabs(valor), t);
    long ponto = -1;
    for (size_t k = 0; k < n && ponto < 0; ++k)
        if (t[k] == '.') ponto = static_cast<long>(k);
    if (ponto >= 0) {
        constexpr long casas = 8;
        if (static_cast<long>(n) - ponto - 1 > casas && t[ponto + casas + 1] >= '5') {
            // Carried leftwards over the point; past the first digit a
            // new one is put in front.
            if (somarUmComTransporte(t, ponto + casas)) {
                std::memmove(t + 1, t, n);
                t[0] = '1';
                ++n;
                ++ponto;
            }
        }
        size_t ate = std::min(n, static_cast<size_t>(ponto + 1 + casas));
        while (ate > static_cast<size_t>(ponto) + 1 && t[ate - 1] == '0') --ate;
        n = ate == static_cast<size_t>(ponto) + 1 ? static_cast<size_t>(ponto) : ate;
        if (n == 0) t[n++] = '0';
    }
    const size_t inicio = destino.size();
    if (negativo) destino.push_back('-');
    if (t[0] == '.') destino.push_back('0');
    destino.append(t, std::min(n, larguraCampo + inicio - destino.size()));
    destino.resize(inicio + larguraCampo, ' ');
    Lembrado& novo = lembrados[proximoLembrado];
    proximoLembrado = (proximoLembrado + 1) % std::size(lembrados);
    novo.bits = bits;
    destino.copy(novo.campo, larguraCampo, inicio);
}

std::string formatarNumeroCampoFixo(double valor) {
    std::string texto;
    texto.reserve(larguraCampo);
    acrescentarNumeroCampoFixo(texto, valor);
    return texto;
}

std::string formatarSimplesCampoFixo(float valor) { return formatarNumeroCampoFixo(static_cast<double>(valor)); }

void acrescentarInteiroCampoFixo(std::string& destino, int32_t valor) {
    // A blank where the sign of a negative number goes, then the digits (at
    // most eleven with the sign), in the blank field.
    char campo[larguraCampo];
    std::memset(campo, ' ', sizeof campo);
    std::to_chars(valor >= 0 ? campo + 1 : campo, campo + sizeof campo, valor);
    destino.append(campo, sizeof campo);
}

std::string formatarInteiroCampoFixo(int32_t valor) {
    std::string texto;
    texto.reserve(larguraCampo);
    acrescentarInteiroCampoFixo(texto, valor);
    return texto;
}

std::string formatarInteiroCampo16(int32_t valor) { return formatarInteiroCampoFixo(valor); }

std::string byteCL(int32_t valor) { return std::string(1, static_cast<char>(static_cast<uint8_t>(valor & 0xFF))); }

double lerCampoFixo(const std::string& campo) {
    const std::string texto = campo + '\0';
    char* fim = nullptr;
    const double v = std::strtod(texto.c_str(), &fim);
    return fim == texto.c_str() ? 0 : v;
}

std::string caminhoArquivoTrabalho(const std::string& nome) { return plataforma::juntarCaminho(diretoriosSistema[3], nome); }

namespace {
FaixaPRF3NaMemoria* faixaNaMemoria = nullptr;
}  // namespace

FaixaPRF3NaMemoria::FaixaPRF3NaMemoria(int32_t numero, int32_t primeiro, std::vector<RegistroElementoPRF3>& registros)
    : dono_(registros), numero_(numero), primeiro_(primeiro), anterior_(faixaNaMemoria) {
    registros_.swap(registros);
    faixaNaMemoria = this;
}

FaixaPRF3NaMemoria::~FaixaPRF3NaMemoria() {
    faixaNaMemoria = anterior_;
    // Handed back, so that its holder keeps the buffer from call to call.
    dono_.swap(registros_);
}

RegistroElementoPRF3* FaixaPRF3NaMemoria::achar(int32_t numero, int32_t registro) {
    FaixaPRF3NaMemoria* f = faixaNaMemoria;
    if (f == nullptr || numero != f->numero_ || registro < f->primeiro_) return nullptr;
    const size_t i = static_cast<size_t>(registro - f->primeiro_);
    return i < f->registros_.size() ? &f->registros_[i] : nullptr;
}

bool gravarRegistroPRF3(int32_t numero, int32_t registro, const RegistroElementoPRF3& dados) {
    // The record's own bytes go to the file as they lie: one element's
    // record is written per element, and a copy of it per call would be an
    // allocation per element.
    const std::string_view bytes(reinterpret_cast<const char*>(&dados), sizeof dados);
    if (plataforma::gravarRegistroNumerado(numero, registro, bytes)) {
        if (RegistroElementoPRF3* copia = FaixaPRF3NaMemoria::achar(numero, registro)) *copia = dados;
        return true;
    }
    reportarErro(erroAcessoArquivo, caminhoArquivoTrabalho("PRF3"), "", "", true);
    return false;
}

bool lerRegistroPRF3(int32_t numero, int32_t registro, RegistroElementoPRF3& dados) {
    // A range just written is read where its writer still holds it, as long
    // as the file would give the same bytes back.
    if (const RegistroElementoPRF3* copia = FaixaPRF3NaMemoria::achar(numero, registro);
        copia != nullptr && plataforma::arquivoNumeradoSemFalha(numero)) {
        dados = *copia;
        return true;
    }
    // Straight into the record: the cut reads several records per element,
    // and a string per read would be an allocation each.
    if (plataforma::lerRegistroNumerado(numero, registro, reinterpret_cast<char*>(&dados), sizeof dados)) return true;
    reportarErro(conteudoInvalido, caminhoArquivoTrabalho("PRF3"), std::to_string(registro), "", true);
    dados = RegistroElementoPRF3{};
    return false;
}

RegistroElementoPRF3 registroDoElemento(const Elemento& e, int32_t flags, float zTopo, float zBase) {
    RegistroElementoPRF3 r;
    r.tipoA = r.tipoB = static_cast<int16_t>(e.tipo);
    r.numeroA = r.numeroB = static_cast<int16_t>(e.numero);
    const double geometria[5] = {e.x, e.y, e.raio, e.inicio, e.fim};
    double xi = 0, yi = 0, xf = 0, yf = 0;
    obterCoordenadasDoElemento(1, e, xi, yi);
    obterCoordenadasDoElemento(2, e, xf, yf);
    for (int k = 0; k < 5; ++k) r.geometriaA[k] = r.geometriaB[k] = geometria[k];
    r.inicioA[0] = r.inicioB[0] = xi;
    r.inicioA[1] = r.inicioB[1] = yi;
    r.fimA[0] = r.fimB[0] = xf;
    r.fimA[1] = r.fimB[1] = yf;
    r.valorExtra = static_cast<float>(e.valorAuxiliar());
    r.flags = static_cast<int16_t>(flags);
    r.marcaEntrada = e.marcaEntrada;
    r.zTopo = zTopo;
    r.zBase = zBase;
    return r;
}

void gravarRegistrosPerfil(int32_t numeroArquivo, const Perfil& perfil, int32_t numeroPerfil) {
    if (numeroPerfil < 0 || numeroPerfil >= 999999 || numeroPerfil > documentoAtual.maiorNumeroPerfil) return;
    // Any other number than the work file's own opens PRF3 for this call only.
    struct Fechamento {
        int32_t numero;
        ~Fechamento() {
            if (numero != 0) plataforma::fecharArquivoNumerado(numero);
        }
    } fechamento{0};
    if (numeroArquivo != arquivoPRF3) {
        if (!abrirOuAvisar(numeroArquivo, "PRF3", plataforma::AcessoArquivo::aleatorio, tamanhoRegistroPRF3)) return;
        fechamento.numero = numeroArquivo;
    }
    if (estadoCorte.ultimoPerfilPRF3 < numeroPerfil) {
        estadoCorte.ultimoPerfilPRF3 = numeroPerfil;
        estadoCorte.maximosTrabalhoCL[6] = numeroPerfil;
    }
    estadoCorte.registrosPerfisPRF3.crescer(static_cast<size_t>(estadoCorte.ultimoPerfilPRF3) + 1);
    if (estadoCorte.proximoRegistroPRF3 == 0) estadoCorte.proximoRegistroPRF3 = 1;
    estadoCorte.registroAtualPRF3 = estadoCorte.proximoRegistroPRF3;

    const float zTopo = static_cast<float>(perfil.zTopo);
    float zBase = static_cast<float>(perfil.zBase);
    if (perfil.zTopo == perfil.zBase) zBase = static_cast<float>(perfil.zTopo - estadoCorte.espessuraChapa);

    // Kinds, numbers and flags are 16-bit fields: larger values are kept
    // cut to 16 bits, the only room the record has.
    RegistroElementoPRF3 r;
    const size_t total = std::min(static_cast<size_t>(std::max(perfil.elementosAtivos, 0)), perfil.elementos.size());
    for (size_t i = 0; i < total; ++i) {
        r = registroDoElemento(perfil.elementos[i], perfil.flags, zTopo, zBase);
        if (!gravarRegistroPRF3(arquivoPRF3 == numeroArquivo ? arquivoPRF3 : numeroArquivo, estadoCorte.registroAtualPRF3, r))
            return;
        ++estadoCorte.registroAtualPRF3;
    }
    estadoCorte.registrosPerfisPRF3[static_cast<size_t>(numeroPerfil)] = {estadoCorte.proximoRegistroPRF3, estadoCorte.registroAtualPRF3 - 1};
    estadoCorte.proximoRegistroPRF3 = estadoCorte.registroAtualPRF3;
}

bool gravarFaixaConjunto(int32_t numero) {
    if (numero < 1 || static_cast<size_t>(numero) >= estadoCorte.registrosConjuntos.size()) return false;
    const auto& faixa = estadoCorte.registrosConjuntos[static_cast<size_t>(numero)];
    plataforma::ArquivoNumeradoTemporario indice(caminhoArquivoTrabalho("RecordConj"),
                                                 plataforma::AcessoArquivo::aleatorio, 64);
    std::string texto = formatarInteiroCampoFixo(faixa[0]) + formatarInteiroCampoFixo(faixa[1]);
    texto.resize(64, ' ');
    if (indice.aberto() && plataforma::gravarRegistroNumerado(indice.numero(), numero, texto)) return true;
    reportarErro(erroAcessoArquivo, caminhoArquivoTrabalho("RecordConj"), "", "", true);
    return false;
}

void gravarRegistrosConjunto(int32_t numero) {
    const Documento& d = documentoAtual;
    if (numero < 1 || numero > d.maiorNumeroConjunto || numero >= static_cast<int32_t>(d.tabelaConjuntos.size()))
        return;
    // After the highest set was removed the index reaches past the table:
    // nothing is written until the table has grown back to it.
    if (estadoCorte.registrosConjuntos.size() > static_cast<size_t>(d.maiorNumeroConjunto) + 1) return;
    const ConjuntoPontos& c = d.tabelaConjuntos[static_cast<size_t>(numero)];
    if (estadoCorte.registrosConjuntos.size() <= static_cast<size_t>(numero))
        estadoCorte.registrosConjuntos.resize(static_cast<size_t>(numero) + 1, {0, 0});
    if (estadoCorte.maximosTrabalhoCL[7] < numero) estadoCorte.maximosTrabalhoCL[7] = numero;
    if (estadoCorte.proximoRegistroConjunto == 0) estadoCorte.proximoRegistroConjunto = 1;
    const int32_t primeiro = estadoCorte.proximoRegistroConjunto;
    const size_t total = std::min(static_cast<size_t>(std::max(c.numPontos, 0)), c.pontos.size());
    for (size_t i = 0; i < total; ++i) {
        const std::string texto = formatarNumeroCampoFixo(c.pontos[i].x) + formatarNumeroCampoFixo(c.pontos[i].y);
        if (!plataforma::gravarRegistroNumerado(arquivoCONJUNTO, estadoCorte.proximoRegistroConjunto, registroTexto(texto))) {
            reportarErro(erroAcessoArquivo, caminhoArquivoTrabalho("CONJUNTO"), "", "", true);
            return;
        }
        ++estadoCorte.proximoRegistroConjunto;
    }
    estadoCorte.registrosConjuntos[static_cast<size_t>(numero)] = {primeiro, estadoCorte.proximoRegistroConjunto - 1};
    // The range for the post-processors, which read it without the tables.
    gravarFaixaConjunto(numero);
    // The pattern: the kind as one character, two whole and six real values;
    // the record keeps 128 of the 129 characters.
    const std::string padrao = byteCL(c.tipoPadrao) + formatarInteiroCampoFixo(c.quantidadePadrao1) +
                               formatarInteiroCampoFixo(c.quantidadePadrao2) + formatarNumeroCampoFixo(c.xPadrao) +
                               formatarNumeroCampoFixo(c.yPadrao) + formatarNumeroCampoFixo(c.parametroPadrao1) +
                               formatarNumeroCampoFixo(c.parametroPadrao2) +
                               formatarNumeroCampoFixo(c.parametroPadrao3) +
                               formatarNumeroCampoFixo(c.parametroPadrao4);
    if (!plataforma::gravarRegistroNumerado(arquivoMSET, numero, registroTexto(padrao)))
        reportarErro(erroAcessoArquivo, caminhoArquivoTrabalho("MSET"), "", "", true);
}

bool lerPontoConjunto(int32_t registro, double& x, double& y) {
    std::string bytes;
    if (!plataforma::lerRegistroNumerado(arquivoCONJUNTO, registro, bytes)) {
        reportarErro(conteudoInvalido, caminhoArquivoTrabalho("CONJUNTO"), std::to_string(registro), "", true);
        return false;
    }
    x = lerCampoFixo(bytes.substr(0, 16));
    y = lerCampoFixo(bytes.substr(16, 16));
    return true;
}

void habilitarComandoOrigemCorte(bool habilitar) {
    estadoCorte.comandoOrigemCorteHabilitado = habilitar;
    if (servicosTecnologia::mostrarComandoOrigemCorte) servicosTecnologia::mostrarComandoOrigemCorte(habilitar);
}

void habilitarComandosSaidaNC(bool habilitar) {
    estadoCorte.comandosSaidaNCHabilitados = habilitar;
    estadoCorte.comandoPosProcessadorHabilitado = false;
    struct Mostrar {
        ~Mostrar() {
            if (servicosTecnologia::mostrarComandosSaidaNC)
                servicosTecnologia::mostrarComandosSaidaNC(estadoCorte.comandosSaidaNCHabilitados, estadoCorte.comandoPosProcessadorHabilitado);
        }
    } mostrar;
    if (!habilitar) return;
    // The post-processor call only when a post-processor program exists.
    std::error_code ec;
    const std::filesystem::path pasta = plataforma::caminhoNativo(diretoriosSistema[9]);
    for (const auto& entrada : std::filesystem::directory_iterator(pasta, ec)) {
        std::string nome = entrada.path().extension().string();
        for (char& ch : nome) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        if (entrada.is_regular_file(ec) && nome == ".EXE") {
            estadoCorte.comandoPosProcessadorHabilitado = true;
            break;
        }
    }
}

void iniciarArquivosTrabalho() {
    estadoCorte.instrucoesGuardadasRE.resize(2);
    ParametrosSistema& p = parametrosSistema;
    if (p.fatorRaioDiametro == 0) p.fatorRaioDiametro = 1;
    if (p.fatorUnidade == 0) p.fatorUnidade = 1;
    if (p.passoGradeX == 0) p.passoGradeX = p.passoGradeY = p.fatorUnidade == 1 ? 10 : 1;
    apagarSeExiste(caminhoArquivoTrabalho("EDM.ISO"));
    apagarSeExiste(caminhoArquivoTrabalho("DISP.APL"));

    estadoCorte.pontoMarcadorCorte = {999999, 999999};
    estadoCorte.pontoReferenciaCorte = {0, 0};
    estadoCorte.padraoCorteAtual = 999999;
    estadoCorte.padraoCorteAnterior = 999999;
    distanciaSeguranca = 2;
    estadoCorte.limitesCL.fill(0);
    estadoCorte.limitesCL[8] = limiteCiclosCL;
    estadoCorte.limitesCL[9] = limitePDEF;
    estadoCorte.parametrosInstrucaoCL.assign(56, 0.0);
    estadoCorte.registroCL.fill(0);
    estadoCorte.registroInicioCiclo.assign(limiteCiclosCL + 1, 0);
    estadoCorte.tabelaFerramentas.assign(limitePDEF + 1, 0.0);
    estadoCorte.anguloPDEF.assign(limitePDEF + 1, 0.0);
    interpretador.executandoSubprograma = false;

    estadoCorte.proximoRegistroCL = estadoCorte.codigoRegistroCL = estadoCorte.cicloAbertoCL = estadoCorte.movimentoNoCicloCL = estadoCorte.tipoMovimentoCL = 0;
    estadoCorte.nivelRepeticaoCL = estadoCorte.quantidadeRegistrosCL = estadoCorte.contadorExpansoesCL = estadoCorte.contadorCiclosCL = 0;
    estadoCorte.retornoCL = RetornoCL::seguir;
    estadoCorte.flagsPerfilCL = 0;
    estadoCorte.instrucoesCLExecutadas = 0;
    // The technology lines are numbered afresh with each session and run, and
    // a new program's moves and cuts before its first tool hang under no
    // earlier tool: its tree keys and the statement numbers of its CL records
    // depend on nothing that ran before it.
    estadoCorte.contadorInstrucoesTecnologia = 0;
    estadoCorte.chaveNoFerramenta.clear();
    estadoCorte.textoPendenteCL.clear();
    estadoCorte.cabecalhoCL.clear();
    estadoCorte.xAtualCL = estadoCorte.yAtualCL = estadoCorte.anguloAtualCL = 0;
    estadoCorte.priFerramenta = 0;
    estadoCorte.marcaTecnologiaContorno = 0;
    estadoCorte.numeroChapa = estadoCorte.numeroMesaChapa = 0;
    estadoCorte.proximoRegistroConjunto = 5;
    estadoCorte.proximoRegistroPRF3 = 1;
    estadoCorte.registroAtualPRF3 = 1;
    estadoCorte.primeiroRegistroContorno = estadoCorte.ultimoRegistroContorno = 0;
    estadoCorte.tipoPRI = estadoCorte.argumentoPerfilPRI = estadoCorte.espelhamentoCL = estadoCorte.origemPRI = estadoCorte.conjuntoPDEFAtual = 0;
    estadoCorte.ladoCompensacaoCL = -1;
    estadoCorte.diametroFerramenta = estadoCorte.avancoFerramenta = estadoCorte.potenciaFerramenta = estadoCorte.dsFerramenta = estadoCorte.passoFerramenta = 0;
    estadoCorte.codigoProcesso = estadoCorte.subCodigoProcesso = 0;
    estadoCorte.ferramentasDoPrograma.clear();

    plataforma::fecharArquivoNumerado(arquivoTABELA);
    if (plataforma::abrirArquivoNumerado(arquivoTABELA, plataforma::juntarCaminho(diretoriosSistema[2], "TABELA"),
                                         plataforma::AcessoArquivo::saida))
        plataforma::fecharArquivoNumerado(arquivoTABELA);
    abrirOuAvisar(arquivoPRF3, "PRF3", plataforma::AcessoArquivo::aleatorio, tamanhoRegistroPRF3);
    // The points and ranges of the sets start again empty (MSET keeps its
    // records: a set is always written whole before it is read).
    plataforma::fecharArquivoNumerado(arquivoCONJUNTO);
    apagarSeExiste(caminhoArquivoTrabalho("CONJUNTO"));
    apagarSeExiste(caminhoArquivoTrabalho("RecordConj"));
    abrirOuAvisar(arquivoCONJUNTO, "CONJUNTO", plataforma::AcessoArquivo::aleatorio, tamanhoRegistroCL);
    plataforma::fecharArquivoNumerado(arquivoCLFN);
    abrirOuAvisar(arquivoTEF3, "TEF3", plataforma::AcessoArquivo::aleatorio, tamanhoRegistroCL);
    estadoCorte.inicioProximoCicloCL = 7 * estadoCorte.limitesCL[9] + 5;
    abrirOuAvisar(arquivoMSET, "MSET", plataforma::AcessoArquivo::aleatorio, tamanhoRegistroCL);

    // The slots of the parameter sets: six records of each set.
    const std::string cabeca = byteCL(100) + byteCL(255);
    const std::string zero = formatarNumeroCampoFixo(0);
    std::string seisZeros;
    for (int k = 0; k < 6; ++k) seisZeros += zero;
    for (int32_t k = 1; k <= estadoCorte.limitesCL[9]; ++k) {
        const std::string primeiro =
            cabeca + formatarInteiroCampoFixo(0) + formatarNumeroCampoFixo(999999) + zero + zero + zero + zero;
        bool gravado = plataforma::gravarRegistroNumerado(arquivoTEF3, 7 * k - 1, registroTexto(primeiro));
        for (int32_t j = 0; j < 4; ++j)
            gravado = gravado &&
                      plataforma::gravarRegistroNumerado(arquivoTEF3, 7 * k + j, registroTexto(cabeca + seisZeros));
        gravado = gravado && plataforma::gravarRegistroNumerado(arquivoTEF3, 7 * k + 4, registroTexto(cabeca + zero));
        if (!gravado) {
            reportarErro(erroAcessoArquivo, caminhoArquivoTrabalho("TEF3"), "", "", true);
            break;
        }
    }
    apagarSeExiste(caminhoArquivoTrabalho("CLF3"));
    if (abrirOuAvisar(arquivoCLFN, "CLFN", plataforma::AcessoArquivo::saida, 0))
        plataforma::gravarBytesNumerados(arquivoCLFN, byteCL(100) + byteCL(1) + byteCL(2) + byteCL(2) + zero + zero +
                                                          zero + byteCL(estadoCorte.limitesCL[9]));

    std::fill(estadoCorte.tabelaFerramentas.begin() + 1, estadoCorte.tabelaFerramentas.end(), 1e9);
    estadoCorte.espessuraChapa = 0;
    estadoCorte.listaPDEF.assign(1, EntradaPDEF{});
    estadoCorte.registrosConjuntos.assign(1, {0, 0});
    estadoCorte.registrosPerfisPRF3 = TabelaEsparsa<std::array<int32_t, 2>>(1);
    for (int32_t k = 1; k <= 10; ++k) estadoCorte.maximosTrabalhoCL[static_cast<size_t>(k)] = 0;
    estadoCorte.ultimoPerfilPRF3 = 0;
    estadoErroTecnologia.erroTecnologia = 0;
    estadoCorte.saidaCLAberta = false;

    // PRF3.2 under a free number; the number an earlier set-up took is freed.
    if (estadoCorte.numeroArquivoPRF32 != 0) plataforma::fecharArquivoNumerado(estadoCorte.numeroArquivoPRF32);
    estadoCorte.numeroArquivoPRF32 = plataforma::numeroArquivoLivre();
    if (estadoCorte.numeroArquivoPRF32 != 0 &&
        abrirOuAvisar(estadoCorte.numeroArquivoPRF32, "PRF3.2", plataforma::AcessoArquivo::aleatorio, tamanhoRegistroPRF3))
        plataforma::gravarRegistroNumerado(estadoCorte.numeroArquivoPRF32, 1, std::string(tamanhoRegistroPRF3, '\0'));
    else
        estadoCorte.numeroArquivoPRF32 = 0;

    estadoCorte.clComConteudo = false;
    estadoCorte.movimentoEscritoCL = false;
    estadoCorte.referenciaMovimentadaCL = 0;
    estadoCorte.referenciaXCL = estadoCorte.referenciaYCL = 999999;
    estadoCorte.origemCorteGuardada = false;
    estadoCorte.processoEmExecucao = false;
    habilitarComandoOrigemCorte(true);
    estadoCorte.tabelaProcessos.assign(1, ProcessoCorte{});
    estadoCorte.chapaDePerfil = false;
    estadoCorte.chapaDefinida = 0;
    // The distance between parts and the sheet's margin go back to their
    // values at start, so that what a program builds never depends on the
    // program run before it; the nesting dialog's value lasts until then.
    estadoCorte.margemColisao = estadoCorte.margemPadraoChapa = 0;
    estadoCorte.contornosChapaEmUso = 0;
    estadoCorte.contornosChapa.assign(1, Perfil{});
    estadoCorte.perfilChapa = Perfil{};
    // Last, the machine table is read again, so that a run starts from the
    // machine file, not from unsaved edits.
    lerMaquinas();
}

