// Names of the cutting-language keyword cells the code uses: each enumerator's
// value is group * 1000 + slot of its word in the cutting keyword groups
// (palavras_tecnologia.cpp).
#pragma once
#include <cstdint>

namespace kwt {

// One name per cell, kept in table order (group, then slot): add a new cell in
// its place. The name is the cell's Portuguese word, prefixed by a short name
// of its group where the same word stands in more than one cell (CHAPA the
// sheet, CORTE the cut, ESVA the pocket, FERR the tool, MOV the movements,
// OPC the general options, ORCOR the cut origin, PDEF the definitions, PREF
// the reference, MARCA the marking, RTEC the technology switch, CPF the
// catalogued shapes). Groups 14 to 20 hold the same words, and so do groups
// 21 to 24: their cells are named in the first group of each run.
enum Celula : int32_t {
    P = 1001,  // P
    CONJ = 1007,  // CONJ / SET
    PDEF = 1009,  // PDEF
    PRI = 1017,  // PRI
    CHAPA = 1018,  // CHAPA / BLANK
    CICLO = 1019,  // CICLO / CYCLE
    FIM = 1020,  // FIM / END
    ID = 1021,  // ID
    MOVTRA = 1024,  // MOVTRA / GO
    MOVRAP = 1025,  // MOVRAP / GOR
    MOVTI = 1026,  // MOVTI / GI
    MOVRI = 1027,  // MOVRI / GIR
    RTEC = 1028,  // RTEC / TRON
    FRTEC = 1029,  // FRTEC / TROF
    CORTE = 1030,  // CORTE / CUT
    ESVA = 1031,  // ESVA / POCK
    M = 1033,  // M
    AV = 1034,  // AV / FR
    ENDC = 1036,  // ENDC
    CE = 1037,  // CE / EXT
    BM = 1038,  // BM
    RESERVADA_SAIDA = 1040,  // ** (a slot kept free: no typed word matches it)
    RESERVADA_APROXIMACAO = 1041,  // ** (a slot kept free)
    FERR = 1045,  // FERR / TOOL
    DPF = 1055,  // DPF
    ORCOR = 1071,  // ORCOR
    PREF = 1072,  // PREF
    PECA = 1073,  // PECA / PART
    MARCA = 2002,  // MARCA / TRACE
    PNEUMA = 2003,  // PNEUMA / PNEU
    MARCA_OXI = 2004,  // OXI
    ORCOR_A = 6001,  // A
    PA = 6002,  // PA
    PR = 6003,  // PR
    PREF_PXY = 7001,  // PXY
    PDEF_A = 8001,  // A
    PDEF_R = 8002,  // R
    PDEF_COMP = 8003,  // COMP / LENG
    AVR = 8004,  // AVR / RFR
    T = 8005,  // T / TIME
    UEL = 8006,  // UEL / FLAG
    MAT = 10001,  // MAT
    MESA = 10002,  // MESA / TROT
    ESP = 10003,  // ESP / DP
    CHAPA_PXY = 10004,  // PXY
    PUV = 10005,  // PUV
    GS = 10006,  // GS / HG
    GI = 10007,  // GI / LG
    CHAPA_COMP = 10008,  // COMP / W
    LARG = 10009,  // LARG / H
    CHAPA_PF = 10010,  // PF
    CHAPA_R = 10011,  // R
    CHAPA_M = 10012,  // M
    Q = 10013,  // Q
    CHAPA_DEP = 10014,  // DEP / DBP
    ESQ = 13001,  // ESQ / LFT
    CORTE_DIR = 13002,  // DIR / RGT
    CORTE_PF = 13003,  // PF
    CORTE_CONJ = 13004,  // CONJ / SET
    FT = 13005,  // FT / TI
    CORTE_CORR = 13006,  // CORR
    CORTE_OFFSET = 13007,  // OFFSET / OFF
    CORTE_R = 13008,  // R
    OT = 13009,  // OT / OPT
    TODOS = 13010,  // TODOS / ALL
    TPECA = 13011,  // TPECA / FPART
    CC = 13012,  // CC
    CORTE_P = 13013,  // P
    TM = 13014,  // TM
    RC = 13015,  // RC / CR
    AC = 13016,  // AC / CA
    NOT = 13017,  // NOT
    ICA = 13018,  // ICA / SPCUT
    CCONT = 13019,  // CCONT / CCUT
    ESVA_DEP = 14006,  // DEP / OVT
    ESVA_OFFSET = 14007,  // OFFSET / OFF
    L = 14008,  // L
    ESVA_ANG = 14009,  // ANG / A
    UNIDIR = 14021,  // UNIDIR
    DIAM = 21001,  // DIAM / D
    FERR_AV = 21002,  // AV / FR
    POT = 21003,  // POT
    FERR_PRI = 21004,  // PRI
    WATER = 21008,  // WATER
    PLASMA = 21014,  // PLASMA
    FERR_OXI = 21016,  // OXI
    LASER = 21020,  // LASER
    FA = 26005,  // FA
    MOV_DIR = 26011,  // DIR / RGT
    PINI = 26018,  // PINI / SP
    PFIN = 26019,  // PFIN / FP
    MOV_CORR = 26023,  // CORR
    MOV_OFFSET = 26024,  // OFFSET / OFF
    PINIP = 26028,  // PINIP / SPP
    PFINP = 26029,  // PFINP / FPP
    NREP = 30002,  // NREP / NP
    AP = 30005,  // AP
    PROFC = 30007,  // PROFC
    ANULA = 30008,  // ANULA / OUT
    OPC_ANG = 30011,  // ANG
    ATE = 30015,  // ATE / TO
    FURA = 30017,  // FURA / DRIL
    TAQUE = 30018,  // TAQUE
    BANPF = 30022,  // BANPF
    EIC = 30025,  // EIC
    EFC = 30026,  // EFC
    EPC = 30031,  // EPC
    DPC = 30032,  // DPC
    PREFURAR = 30035,  // PREFURAR / PREPIERCE
    NRTEC = 36001,  // NRTEC
    XRTEC = 36002,  // XRTEC
    YRTEC = 36003,  // YRTEC
    ARTEC = 36004,  // ARTEC
    CPF = 37001,  // CPF
    PFRET = 37002,  // PFRET
    OBL = 37003,  // OBL
    POLIG = 37005,  // POLIG
    EXECPOS = 37019,  // EXECPOS
    CIR = 37022,  // CIR
    LUG = 37024,  // LUG
    SUPORT = 37026,  // SUPORT
    SLOT = 37029,  // SLOT
};

// The groups by what their words are for: the CL interpreter looks the
// arguments of a statement up in the group of that statement.
enum Grupo : int32_t {
    grupoInstrucoes = 1,
    grupoOrigem = 6,
    grupoReferencia = 7,
    grupoDefinicao = 8,
    grupoChapa = 10,
    grupoRepeticao = 11,
    grupoCorte = 13,
    grupoFerramenta = 21,
    grupoCiclo = 25,
    grupoMovimento = 26,
};

constexpr int32_t grupo(Celula c) { return static_cast<int32_t>(c) / 1000; }
constexpr int32_t numero(Celula c) { return static_cast<int32_t>(c) % 1000; }
// The cell of slot `numero` in group `grupo`, for a slot found at run time.
constexpr Celula celula(int32_t grupo, int32_t numero) { return static_cast<Celula>(grupo * 1000 + numero); }
// Slot `numero` of the group that holds `c`: a slot counted from a named cell.
constexpr Celula noGrupoDe(Celula c, int32_t numero) { return celula(grupo(c), numero); }

}  // namespace kwt
