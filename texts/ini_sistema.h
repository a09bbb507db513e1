// The system INI file (install folder and language), the folder table and the
// standard names derived from it. Written once by lerIniSistema at start-up.
#pragma once
#include <array>
#include <cstdint>
#include <string>

// The edition name: a constant of the build naming the edition's folder,
// settings file, machine file and log.
inline constexpr const char* nomeEdicao = "Sarpel";
inline constexpr const char* nomeIniSistema = "ORVANET.INI";

extern std::string unidadeDisco;   // DRIVE
extern int32_t idioma;             // 0 Portuguese, 1 Italian, 2 English, 3 Spanish
// The locale whose conventions (order of day and month, clock) go with a
// language of the program, as a name such as "pt_BR"; English outside 0..3.
const char* localDoIdioma(int32_t idioma);

// 0 install, 1 PROG, 2 TEMP, 3 CLF, 4 ISO, 5 DB, 6 MACRO, 7 install HELP,
// 8 edition HELP, 9 POS.
extern std::array<std::string, 10> diretoriosSistema;

extern std::string arquivoConfiguracao;
extern std::string diretorioPROG;
extern std::string diretorioDXF;
extern std::string diretorioEXEC;
extern std::string diretorioBMP;
extern std::string diretorioISO;
extern std::string arquivoLog;
// The five folder settings above at their defaults, from the folder table
// (the drawings' folder when it exists, else the install folder, for DXF).
void definirPastasPadrao();
// The drawings' folder: "cad" in the install folder.
std::string pastaDesenhos();
extern std::string programaNesting;
// The DWG converter named by the key DWGCONVERTER (an absolute path), empty
// when none is installed.
extern std::string programaConversorDWG;

// Reads and checks ORVANET.INI, fills the folder table, creates the missing
// working folders and sets the derived names. Every failure shows a critical
// box and ends the program.
void lerIniSistema();

// The Windows folder of this system, with a separator at its end.
std::string obterDiretorioWindows();
// True when the path names an existing folder; a drive ("C:") counts as one
// and a separator at the end is ignored. Never fails.
bool existeDiretorioSistema(const std::string& caminho);
