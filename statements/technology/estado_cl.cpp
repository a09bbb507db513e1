// The cutting language's state between statements (declared in estado_cl.h).
#include "statements/technology/estado_cl.h"

#include "vocabulary/celulas_tecnologia.h"

std::vector<std::array<int32_t, 2>> registrosPerfisPRF3(1);
int32_t ultimoPerfilPRF3 = 0;
int32_t proximoRegistroPRF3 = 1;
int32_t registroAtualPRF3 = 1;
int32_t numeroArquivoPRF32 = 0;
std::vector<std::array<int32_t, 2>> registrosConjuntos(1);
int32_t proximoRegistroConjunto = 5;
std::array<int32_t, 11> maximosTrabalhoCL{};

std::array<int32_t, 11> limitesCL{};
std::vector<double> parametrosInstrucaoCL(56, 0.0);
std::array<double, 21> registroCL{};
int32_t codigoRegistroCL = 0;
int32_t quantidadeRegistrosCL = 0;
int32_t proximoRegistroCL = 0;
int32_t inicioProximoCicloCL = 7 * limitePDEF + 5;
int32_t cicloAbertoCL = 0;
int32_t movimentoNoCicloCL = 0;
int32_t tipoMovimentoCL = 0;
int32_t nivelRepeticaoCL = 0;
int32_t contadorExpansoesCL = 0;
int32_t contadorCiclosCL = 0;
int32_t contadorInstrucoesTecnologia = 0;
std::string chaveNoFerramenta;
int32_t retornoCL = 0;
int32_t grupoPalavrasCL = kwt::grupoInstrucoes;
int32_t codigoPalavraCL = 0;
int32_t contadorGlobalI = 0;
int32_t flagsPerfilCL = 0;
std::string nomeInstrucaoCL;
double valorInstrucaoCL = 0;
std::string textoRegistroCL;
std::string textoPendenteCL;
std::string cabecalhoCL;
int16_t clComConteudo = 0;
int16_t saidaCLAberta = 0;
std::vector<int32_t> registroInicioCiclo(limiteCiclosCL + 1, 0);
std::vector<std::string> instrucoesGuardadasRE(2);

double diametroFerramenta = 0, avancoFerramenta = 0, potenciaFerramenta = 0;
double priFerramenta = 0, dsFerramenta = 0, passoFerramenta = 0;
std::vector<double> ferramentasDoPrograma;
int32_t codigoProcesso = 0, subCodigoProcesso = 0;
std::vector<double> tabelaFerramentas(limitePDEF + 1, 1e9);
std::vector<double> anguloPDEF(limitePDEF + 1, 0.0);
std::vector<EntradaPDEF> listaPDEF(1);
int32_t numListaPDEF = 0;
double padraoCorteAtual = 999999, padraoCorteAnterior = 999999;
int32_t tipoPRI = 0, argumentoPerfilPRI = 0, espelhamentoCL = 0, ladoCompensacaoCL = -1, origemPRI = 0;
int32_t conjuntoPDEFAtual = 0;

int32_t referenciaMovimentadaCL = 0;
double referenciaXCL = 999999, referenciaYCL = 999999;
int16_t origemCorteGuardada = 0;
std::string instrucaoOrigemCorte;
int16_t processoEmExecucao = 0;
std::array<double, 2> pontoMarcadorCorte{999999, 999999};
std::array<double, 2> pontoReferenciaCorte{0, 0};
double xAtualCL = 0, yAtualCL = 0, anguloAtualCL = 0;

double espessuraChapa = 0;
int32_t chapaDefinida = 0;
bool chapaDePerfil = false;
int32_t numeroChapa = 0, numeroMesaChapa = 0, quadranteChapa = 1;
double margemPadraoChapa = 0, margemColisao = 0;
Perfil perfilChapa;
std::vector<Perfil> contornosChapa(1);
int32_t numContornosChapa = 0;
std::array<double, 6> zChapaDesenho{}, zChapaCL{};

int32_t primeiroRegistroContorno = 0, ultimoRegistroContorno = 0;
int32_t registroInicioCorte = 0, registroFimCorte = 0;
double deslocamentoCorteCL = 0;
int32_t falhaCurvaConjunto = 0;
std::array<int32_t, 2> repeticaoContorno{};
int32_t marcaTecnologiaContorno = 0;
std::vector<ProcessoCorte> tabelaProcessos(1);
int32_t numProcessos = 0;
