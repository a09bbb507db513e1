// Names of the keyword-table cells the code uses: each enumerator's value is
// row * 100 + column of its cell in the main keyword table (palavras_chave.cpp).
#pragma once
#include <cstdint>

namespace kw {

// One name per cell, kept in table order (row, then column): add a new cell in
// its place. The name is the cell's Portuguese keyword, prefixed by a short
// name of its row where the same word stands in more than one cell.
enum Celula : int32_t {
    SIST = 10101,  // SIST / SYS
    SIST_ID = 10102,  // ID
    APLICA = 10106,  // APLICA / PUT
    FIM = 10202,  // FIM / END
    APL = 10203,  // APL
    ELEM_P = 10601,  // P
    ELEM_L = 10602,  // L
    ELEM_C = 10603,  // C
    ELEM_A = 10604,  // A
    O = 10605,  // O
    ELEM_PF = 10606,  // PF
    ELEM_CONJ = 10607,  // CONJ / SET
    ELEM_PAG = 10610,  // PAG / LAYER
    CLIP = 10701,  // CLIP
    CANC = 10702,  // CANC / DEL
    ESPEL = 10703,  // ESPEL / MIRROR
    EDIC_REP = 10704,  // REP
    DEL = 10710,  // DEL
    BCA = 10808,  // BCA
    BCP = 10809,  // BCP
    GR = 10901,  // GR
    GRUPO_PC = 10904,  // PC / PRT
    GRUPO_NP = 10905,  // NP
    SOBRA = 10906,  // SOBRA
    PONTO_P = 12001,  // P
    PONTO_L = 12002,  // L
    PONTO_C = 12003,  // C
    PONTO_LX = 12004,  // LX
    PONTO_X = 12006,  // X
    PONTO_Y = 12007,  // Y
    PONTO_A = 12008,  // A
    PONTO_D = 12010,  // D
    CIRC_R = 12101,  // R
    CIRC_LX = 12103,  // LX
    CIRC_SI = 12105,  // SI
    CIRC_CC = 12106,  // CC
    CIRC_E = 12108,  // E
    CIRC_COMP = 12109,  // COMP
    BD = 12202,  // BD
    INV = 13006,  // INV
    PFEL_P = 13101,  // P
    PFEL_L = 13102,  // L
    PFEL_C = 13103,  // C
    PFEL_R = 13104,  // R
    S = 13105,  // S
    PFEL_SI = 13106,  // SI
    PFEL_PF = 13107,  // PF
    PFEL_CH = 13108,  // CH
    PFF = 13201,  // PFF / PFC
    FT = 13208,  // FT / TI
    PFPAR_RC = 13209,  // RC
    PFPAR_E = 13210,  // E
    ENT_A = 13302,  // A
    EL = 13310,  // EL
    HACH_COR = 13407,  // COR / COLOR
    HACH_EX = 13408,  // EX / MX
    HACH_EY = 13409,  // EY / MY
    PFENT_D = 13507,  // D
    DEP_PFI = 13605,  // PFI
    DL = 13709,  // DL
    DT = 13710,  // DT
    APQ = 13802,  // APQ
    FORMA_RET = 15001,  // RET
    OBL = 15002,  // OBL / SLOT
    ELIP = 15003,  // ELIP
    POLIG = 15004,  // POLIG
    FORMA_ESP = 15005,  // ESP / SPI
    TSINT = 15006,  // TSINT
    FORMA_CCT = 15007,  // CCT / TCC
    PFTXT = 15008,  // PFTXT
    FORMA_CIR = 15009,  // CIR
    FORMA_REP = 15010,  // REP
    CHAVETA = 15101,  // CHAVETA / CHIAVETA
    MEIALUA = 15102,  // MEIALUA / MEZZALUNA
    FORMA_SETOR = 15103,  // SETOR / SECTOR
    OBLCIR = 15104,  // OBLCIR / CIRSLOT
    FORMA_PFI = 15105,  // PFI
    PFT = 15106,  // PFT
    PFL = 15107,  // PFL
    PARABOLA = 15108,  // PARABOLA
    POLILINE = 15201,  // POLILINE
    POLIARC = 15202,  // POLIARC
    PFRET = 15203,  // PFRET
    CAME = 15206,  // CAME
    CIL = 15208,  // CIL
    SPLINE = 15209,  // SPLINE
    MEDIDA_B = 15301,  // B
    MEDIDA_H = 15302,  // H
    MEDIDA_RE = 15305,  // RE
    MEDIDA_RI = 15306,  // RI
    AB = 15307,  // AB
    MEDIDA_NL = 15308,  // NL
    PFESC_RI = 15406,  // RI / IR
    PFESC_RF = 15407,  // RF
    PFESC_AI = 15408,  // AI
    PFESC_AF = 15409,  // AF
    PFESC_IA = 15410,  // IA
    POLIG_L = 15501,  // L
    POLIG_CC = 15502,  // CC
    ATR = 16006,  // ATR / ATT
    LINEAR = 17101,  // LINEAR / LIN
    CIRC = 17102,  // CIRC / CIR
    RETANG = 17103,  // RETANG / RET
    MATRIZ = 17104,  // MATRIZ / MAT
    CONJ_SOMA = 17105,  // SOMA / SUM
    COMB = 17106,  // COMB
    CONJ_REP = 17107,  // REP
    CONJ_ESP = 17108,  // ESP / MIR
    ELIN = 17109,  // ELIN
    DLIN = 17110,  // DLIN
    SELCONJ_SETOR = 17201,  // SETOR / SECTOR
    PR = 17202,  // PR / RP
    PRP = 17203,  // PRP / RPP
    SEPC = 17204,  // SEPC
    SELCONJ_D = 17205,  // D
    DMAX = 17206,  // DMAX
    PARCONJ_CONJ = 17301,  // CONJ / SET
    PARCONJ_X = 17302,  // X
    PARCONJ_Y = 17303,  // Y
    PARCONJ_A = 17304,  // A
    PARCONJ_P = 17305,  // P
    DIST = 17306,  // DIST / D
    PARCONJ_AI = 17307,  // AI / SA
    PARCONJ_AF = 17308,  // AF / EA
    PARCONJ_IA = 17309,  // IA
    PARCONJ_R = 17310,  // R
    BASE = 17401,  // BASE / B
    MATRIZ_ALT = 17402,  // ALT / H
    NPB = 17403,  // NPB / NB
    DB = 17404,  // DB
    ANGB = 17405,  // ANGB / AB
    NPA = 17406,  // NPA / NH
    MATRIZ_DA = 17407,  // DA / DH
    ANGA = 17408,  // ANGA / AH
    MATRIZ_Z = 17409,  // Z
    IX = 17502,  // IX
    IY = 17503,  // IY
    TIRA = 17504,  // TIRA / OUT
    MOVCONJ_ATE = 17505,  // ATE / TO
    MOVCONJ_NP = 17506,  // NP
    MOVCONJ_EX = 17507,  // EX / MX
    MOVCONJ_EY = 17508,  // EY / MY
    EXY = 17509,  // EXY / MXY
    BANPF_DX = 18005,  // DX
    BANPF_DY = 18006,  // DY
    BANPF_A = 18007,  // A
    BANPF_AI = 18008,  // AI
    BANPF_RP = 18009,  // RP
    COPIAR = 18602,  // COPIAR / COPY
    TUDO = 18603,  // TUDO / ALL
    CTRL_REP = 18901,  // REP / FOR
    FREP = 18904,  // FREP / NEXT
    SE = 18905,  // SE / IF
    SENAO = 18906,  // SENAO / ELSE
    FSE = 18907,  // FSE / ENDIF
    TEXTO_HT = 19001,  // HT / TH
    FN = 19006,  // FN
    FB = 19007,  // FB
    FI = 19008,  // FI
    COTA_DIM = 19101,  // DIM
    ND = 19105,  // ND
    DXF = 19501,  // DXF
    NCT = 19505,  // NCT / NDT
    GPF = 19506,  // GPF
    DET = 20005,  // DET
    EIXOS = 20202,  // EIXOS / AXES
    MM = 20203,  // MM
    DES_POL = 20204,  // POL / INCH
    DES_RAIO = 20205,  // RAIO / RAGGIO
    DES_DIAM = 20206,  // DIAM
    DES_TEXTO = 20207,  // TEXTO / TEXT
    DES_DIM = 20208,  // DIM
    YR = 20209,  // YR / XR
    YD = 20210,  // YD / XD
    TOL = 20301,  // TOL
    SUP = 21201,  // SUP / SUR
};

constexpr int32_t linha(Celula c) { return static_cast<int32_t>(c) / 100; }
constexpr int32_t coluna(Celula c) { return static_cast<int32_t>(c) % 100; }
// The cell at (linha, coluna), for switching on a cell found at run time.
constexpr Celula celula(int32_t linha, int32_t coluna) { return static_cast<Celula>(linha * 100 + coluna); }

}  // namespace kw
