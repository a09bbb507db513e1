// The cutting technology's work files: the fixed-width number fields, the
// element work file PRF3 and its record, the point-set file CONJUNTO and the
// set-up that re-creates them all at each new session.
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/perfil.h"

// The four 16-character fields of the text work files: the number's text,
// left-aligned, blank-padded and cut to 16 characters.
std::string formatarNumeroCampoFixo(double valor);   // formatarNumero, mask "...8.."
// The same field appended to `destino` (16 characters).
void acrescentarNumeroCampoFixo(std::string& destino, double valor);
std::string formatarSimplesCampoFixo(float valor);   // widened, then as above
std::string formatarInteiroCampoFixo(int32_t valor); // " 12", "-12"
// The same field appended to `destino` (16 characters).
void acrescentarInteiroCampoFixo(std::string& destino, int32_t valor);
std::string formatarInteiroCampo16(int32_t valor);   // the same
// One byte holding `valor` (0..255), as the work files write a character code.
std::string byteCL(int32_t valor);
// The value of a 16-character number field (blanks around allowed).
double lerCampoFixo(const std::string& campo);

// One record of PRF3: 256 bytes, little-endian, two sets of element data (A
// the upper element, B the lower; the element writer puts the same element in
// both), then the fields the cut and the other writers fill.
#pragma pack(push, 1)
struct RegistroElementoPRF3 {
    int16_t tipoA = 0, tipoB = 0;
    int16_t numeroA = 0, numeroB = 0;
    double geometriaA[5] = {};        // x / sin, y / cos, signed radius / distance, start, end
    double inicioA[2] = {}, fimA[2] = {};
    double geometriaB[5] = {};
    double inicioB[2] = {}, fimB[2] = {};
    float valorExtra = 0;             // the element's second extra value
    float anguloNormal = 0;           // cutting-head tilt at the element's end, degrees
    float anguloTangencial = 0;
    uint8_t reservado1[4] = {};
    int16_t marcaTecnologia = 0;      // first record of a cut range
    char texto8[8] = {};
    int16_t reservado2[3] = {};
    int16_t flags = 0;                // the profile's flags
    int16_t repeticao = 0;            // first record of a cut range: current repetition
    int16_t repeticoes = 0;           // and the number of repetitions
    char marcaEntrada = 0;            // the element's second one-character mark
    char compensacao = 0;             // first record of a cut range: 'D', 'E' or 'N'
    char reservado3 = 0;
    float zTopo = 0;
    float zBase = 0;
    char texto55[55] = {};
};
#pragma pack(pop)
static_assert(sizeof(RegistroElementoPRF3) == 256);
static_assert(offsetof(RegistroElementoPRF3, geometriaA) == 8);
static_assert(offsetof(RegistroElementoPRF3, geometriaB) == 80);
static_assert(offsetof(RegistroElementoPRF3, valorExtra) == 152);
static_assert(offsetof(RegistroElementoPRF3, anguloNormal) == 156);
static_assert(offsetof(RegistroElementoPRF3, marcaTecnologia) == 168);
static_assert(offsetof(RegistroElementoPRF3, texto8) == 170);
static_assert(offsetof(RegistroElementoPRF3, flags) == 184);
static_assert(offsetof(RegistroElementoPRF3, marcaEntrada) == 190);
static_assert(offsetof(RegistroElementoPRF3, zTopo) == 193);
static_assert(offsetof(RegistroElementoPRF3, texto55) == 201);
// The record is copied byte for byte, so the host must store little-endian.
static_assert(std::endian::native == std::endian::little);

// The path of a work file of the CLF folder ("PRF3", "TEF3", ...).
std::string caminhoArquivoTrabalho(const std::string& nome);
// The numbered files hold written records in memory: these put them on the
// disk (before the files are read by path) or close a file, and report a
// write that failed there (a full disk) with the file's path.
bool descarregarOuAvisar();
bool fecharOuAvisar(int32_t numero);

// Writes one PRF3 record at `registro` of the file open under `numero`.
bool gravarRegistroPRF3(int32_t numero, int32_t registro, const RegistroElementoPRF3& dados);
// Reads one record; a record that does not lie whole inside the file reports
// "Invalid file contents." and gives false.
bool lerRegistroPRF3(int32_t numero, int32_t registro, RegistroElementoPRF3& dados);

// While it lives, the records of PRF3 (open under `numero`) from `primeiro`
// on are read from `registros`, which their holder has just written there:
// a reader of a range just written takes it from memory instead of the file.
// The records are taken over for the scope and handed back at its end; a
// record written inside the range goes into them too, so they stay the
// file's bytes, and once the file has failed (or is closed) every read goes
// to it and fails as before. One range is held at a time: a nested scope
// holds its own and gives the outer one back when it ends.
class FaixaPRF3NaMemoria {
public:
    FaixaPRF3NaMemoria(int32_t numero, int32_t primeiro, std::vector<RegistroElementoPRF3>& registros);
    ~FaixaPRF3NaMemoria();
    FaixaPRF3NaMemoria(const FaixaPRF3NaMemoria&) = delete;
    FaixaPRF3NaMemoria& operator=(const FaixaPRF3NaMemoria&) = delete;

private:
    std::vector<RegistroElementoPRF3>& dono_;
    std::vector<RegistroElementoPRF3> registros_;
    int32_t numero_, primeiro_;
    FaixaPRF3NaMemoria* anterior_;
    // The held record `registro` of the file under `numero`, or null.
    static RegistroElementoPRF3* achar(int32_t numero, int32_t registro);
    friend bool gravarRegistroPRF3(int32_t numero, int32_t registro, const RegistroElementoPRF3& dados);
    friend bool lerRegistroPRF3(int32_t numero, int32_t registro, RegistroElementoPRF3& dados);
};

// One element of a profile as a PRF3 record (the same element in both slots).
RegistroElementoPRF3 registroDoElemento(const Elemento& e, int32_t flags, float zTopo, float zBase);
// Appends the profile's elements to PRF3 as profile `numeroPerfil` and points
// its index entry at the new range. `numeroArquivo` 2 writes through the open
// work file; any other number opens PRF3 for the call and closes it.
void gravarRegistrosPerfil(int32_t numeroArquivo, const Perfil& perfil, int32_t numeroPerfil);

// Appends the points of stored set `numero` to CONJUNTO, notes their range
// and writes the set's pattern record to MSET.
void gravarRegistrosConjunto(int32_t numero);
// Writes record `numero` of RecordConj: the set's first and last CONJUNTO
// record as registrosConjuntos holds them. False after a reported failure.
bool gravarFaixaConjunto(int32_t numero);
// x and y of record `registro` of CONJUNTO; false after reporting a record
// the file does not hold.
bool lerPontoConjunto(int32_t registro, double& x, double& y);

// Re-creates the work files and puts the cutting state back (run at every
// new-session reset and before a program run; running it twice equals once).
void iniciarArquivosTrabalho();

// The NC output commands (listing, CL file, job list, simulation, and the
// post-processor call when a post-processor exists): switched on after CL
// output, off at every new session; the switches are fields of the cutting
// state (`estadoCorte.comandosSaidaNCHabilitados`, ...), and the main window
// shows them through `servicosTecnologia::mostrarComandosSaidaNC`.
void habilitarComandosSaidaNC(bool habilitar);

// The cut-origin command (the technology menu's "Cut origin" and its bar
// button): off once a cut origin is kept, on again at the work-file set-up;
// the switch is `estadoCorte.comandoOrigemCorteHabilitado`, and the main
// window shows it through `servicosTecnologia::mostrarComandoOrigemCorte`.
void habilitarComandoOrigemCorte(bool habilitar);

