// The keyword groups of the cutting language and their builder.
#include "vocabulary/palavras_tecnologia.h"

#include <cstdlib>

#include "texts/ini_sistema.h"
#include "vocabulary/palavras_chave.h"
#include "texts/texto.h"

// Turns a fixed list of word groups, written in three languages, into two lookup tables: one
// padded text of words per group and one row of type codes per group.
// montarTabelaPalavrasTecnologia fills both from the language in `idioma`, so `idioma` must be set
// before it runs, and a change of language takes effect only when it runs again. Lookups then find
// a word by arithmetic on its group and slot number, and answer empty until the tables are built.
// idiomasDaPalavra goes the other way: it takes a word the current language does not know and
// searches the group 1 lists and the keyword table's languages for it.
std::array<std::string, ultimoGrupoTecnologia + 1> tabelaPalavrasTecnologia;
// Slot 0 stays -1, because codes are read from slot 1 on to match the numbering of the words. A
// row can hold codes past its group's last word: group 2 has 8 words but takes the whole list of
// group 1, so a code in a slot does not prove that a word exists there.
std::array<std::array<int32_t, ultimaPalavraTecnologia + 1>, ultimoGrupoTecnologia + 1> codigosTecnologia;

namespace {

// One group: its words in Portuguese, Italian and English, each word between
// underscores, and its type codes separated by commas (nullptr: the codes of
// group 1; empty: no codes, every slot unchecked). The star, dash and NUSADO
// words are placeholders that keep the numbering of the slots after them.
struct GrupoPalavras {
    // Used unchecked as the index into both tables, so it must lie in 0..ultimoGrupoTecnologia,
    // and two entries with the same number would append their words to one text.
    int32_t grupo;
    // The three lists must hold their words in the same order and number, since a slot is known by
    // position alone and its code is shared by the languages. In group 34, slot 4 is ANG in
    // Portuguese and A in the other two, with code 9 for each of them.
    const char* portugues;
    const char* italiano;
    const char* ingles;
    // Position in this list is the slot number, counted from 1. A list shorter than the words
    // leaves the remaining slots at -1. A -1 can also be written out, as for slot 14 of group 10.
    const char* codigos;
};

// The entry of group 1 must stay first: the builder takes the default codes from element 0, and
// idiomasDaPalavra searches element 0 for statement words. The order of the other entries does not
// matter, as each one carries its own number. A word added in the middle of a list renumbers the
// ones after it, so new words belong at the end or in place of a placeholder. Groups 14 to 20
// repeat the same lists, as do 21 to 24 and 26 to 29, and a change to one of them does not reach
// its twins.
const GrupoPalavras gruposPalavras[] = {
    {1,
     "_P__L__C__O__A__PF__CONJ__SIST__PDEF__REP__FREP__DSUB__ENDS__EXEC__**__GOTO__PRI__CHAPA__CICLO__FIM__ID__APAGA__DES__MOVTRA__MOVRAP__MOVTI__MOVRI__RTEC__FRTEC__CORTE__ESVA__G__M__AV__S__ENDC__CE__BM__RE__**__**__GSUB__VOT__ZOOM__FERR__ANGPF__CANC__PAG__VISU__APLICA__MACRO__SE__SENAO__FSE__DPF__TXT__PFCAT__PFESC__PFUNI__HACH__PFINT__PINTAR__PFATR__PCPF__SECPF__CLIP__RETLIN__CH__DISP__ESPEL__ORCOR__PREF__PECA_",
     "_P__L__C__O__A__PF__SET__SYS__PDEF__FOR__NEXT__DSUB__ENDS__CALL__**__GOTO__PRI__BLANK__CYCLE__END__ID__CLS__PLOT__GO__GOR__GI__GIR__TRON__TROF__CUT__POCK__G__M__FR__S__ENDC__EXT__BM__RE__**__**__GSUB__VOT__ZOOM__TOOL__ANGPF__DEL__PAG__VIEW__PUT__MACRO__IF__ELSE__ENDIF__DPF__TXT__PFCAT__PFSCA__PFUNI__HACH__PFINT__PAINT__PFATT__PFCP__SECPF__CLIP__LINR__CH__ATTR__MIRROR__ORTAG__PRIF__PART_",
     "_P__L__C__O__A__PF__SET__SYS__PDEF__FOR__NEXT__DSUB__ENDS__CALL__**__GOTO__PRI__BLANK__CYCLE__END__ID__CLS__PLOT__GO__GOR__GI__GIR__TRON__TROF__CUT__POCK__G__M__FR__S__ENDC__EXT__BM__RE__**__**__GSUB__VOT__ZOOM__TOOL__ANGPF__DEL__PAG__VIEW__PUT__MACRO__IF__ELSE__ENDIF__DPF__TXT__PFCAT__PFSCA__PFUNI__HACH__PFINT__PAINT__PFATT__PFCP__SECPF__CLIP__LINR__CH__ATTR__MIRROR__ORCOR__PREF__PART_",
     "2,2,2,3,2,2,2,0,2,0,0,0,0,0,9,9,2,3,2,0,0,0,0,0,0,6,0,2,0,2,0,2,3,4,2,0,0,0,0,0,0,0,0,0,0,2,0,3,0,0,0,3,0,0,2,0,2,0,0,0,0,0,0,3,0,2,0,16,0,0,0,2,0"},
    {2,
     "_MACRO__MARCA__PNEUMA__OXI__XE__XD__YB__YA_",
     "_MACRO__TRACE__PNEU__OXI__XL__XR__YB__YT_",
     "_MACRO__TRACE__PNEU__OXI__XL__XR__YB__YT_",
     nullptr},
    {3,
     "_P__L__C__PF__CONJ__PAG_",
     "_P__L__C__PF__SET__PAG_",
     "_P__L__C__PF__SET__PAG_",
     "2,2,2,2,2,7"},
    {4,
     "_P__L__C__PF__CONJ__PAG_",
     "_P__L__C__PF__SET__PAG_",
     "_P__L__C__PF__SET__PAG_",
     "2,2,2,2,2,7"},
    {5,
     "_PAG_",
     "_PAG_",
     "_PAG_",
     "7"},
    {6,
     "_A__PA__PR__PAP__PRP_",
     "_A__AP__RP__APP__RPP_",
     "_A__PA__PR__PAP__PRP_",
     "9,2,2,2,2"},
    {7,
     "_PXY__U__V__PXYP_",
     "_PXY__U__V__PXYP_",
     "_PXY__U__V__PXYP_",
     "2,19,19,2"},
    {8,
     "_A__R__COMP__AVR__T__UEL__EXT_",
     "_A__R__LENG__RFR__TIME__FLAG__EXT_",
     "_A__R__LENG__RFR__TIME__FLAG__EXT_",
     "9,6,19,19,19,19,19"},
    {9,
     "_PRT__PSUB__PFOR__PLOT__CPR__CAD__CPF__CSET__ESC__DESX__DESY__EIXOS__COPY__NOER__POL__******__APAGA__MM_",
     "_PRT__PSUB__PFOR__PLOT__CPR__CAD__CPF__CSET__ESC__XPL__YPL__AXES__COPY__NOER__INCH__******__CLS__MM_",
     "_PRT__PSUB__PFOR__PLOT__CPR__CAD__CPF__CSET__ESC__XPL__YPL__AXES__COPY__NOER__INCH__******__CLS__MM_",
     "1,1,1,1,1,1,1,1,6,9,9,6,0,0,0,0,0,0"},
    {10,
     "_MAT__MESA__ESP__PXY__PUV__GS__GI__COMP__LARG__PF__R__M__Q__DEP_",
     "_MAT__TROT__DP__PXY__PUV__HG__LG__W__H__PF__R__M__Q__DBP_",
     "_MAT__TROT__DP__PXY__PUV__HG__LG__W__H__PF__R__M__Q__DBP_",
     "2,2,16,19,19,19,19,16,16,2,19,19,2,-1"},
    {11,
     "_RP__IX__IY__IZ_",
     "_RP__IX__IY__IZ_",
     "_RP__IX__IY__IZ_",
     "3,19,19,19"},
    {12,
     "_RP__IX__IY__IZ_",
     "_RP__IX__IY__IZ_",
     "_RP__IX__IY__IZ_",
     "3,19,19,19"},
    {13,
     "_ESQ__DIR__PF__CONJ__FT__CORR__OFFSET__R__OT__TODOS__TPECA__CC__P__TM__RC__AC__NOT__ICA__CCONT_",
     "_LFT__RGT__PF__SET__TI__CORR__OFF__R__OPT__ALL__FPART__CC__P__TM__CR__CA__NOT__SPCUT__CCUT_",
     "_LFT__RGT__PF__SET__TI__CORR__OFF__R__OPT__ALL__FPART__CC__P__TM__CR__CA__NOT__SPCUT__CCUT_",
     "0,0,4,4,16,9,19,19,4,0,0,2,4,9,16,6,0,0,0"},
    {14,
     "_***__***__PF__******__**__DEP__OFFSET__L__ANG__PFI__CONT__COR__TIPO__CANC__X__Y__CONC__PFZ__RA__ZIGZAG__UNIDIR__DFA__OFA_",
     "_***__***__PF__******__**__OVT__OFF__L__A__PFI__FIN__COLOR__STYLE__DEL__X__Y__CONC__PFZ__RA__ZIGZAG__UNIDIR__PTD__PTO_",
     "_***__***__PF__******__**__OVT__OFF__L__A__PFI__FIN__COLOR__STYLE__DEL__X__Y__CONC__PFZ__RA__ZIGZAG__UNIDIR__PTD__PTO_",
     "0,0,4,0,0,16,19,4,9,4,9,3,3,0,19,19,3,2,19,0,0,19,19"},
    {15,
     "_***__***__PF__******__**__DEP__OFFSET__L__ANG__PFI__CONT__COR__TIPO__CANC__X__Y__CONC__PFZ__RA__ZIGZAG__UNIDIR__DFA__OFA_",
     "_***__***__PF__******__**__OVT__OFF__L__A__PFI__FIN__COLOR__STYLE__DEL__X__Y__CONC__PFZ__RA__ZIGZAG__UNIDIR__PTD__PTO_",
     "_***__***__PF__******__**__OVT__OFF__L__A__PFI__FIN__COLOR__STYLE__DEL__X__Y__CONC__PFZ__RA__ZIGZAG__UNIDIR__PTD__PTO_",
     "0,0,4,0,0,16,19,4,9,4,9,3,3,0,19,19,3,2,19,0,0,19,19"},
    {16,
     "_***__***__PF__******__**__DEP__OFFSET__L__ANG__PFI__CONT__COR__TIPO__CANC__X__Y__CONC__PFZ__RA__ZIGZAG__UNIDIR__DFA__OFA_",
     "_***__***__PF__******__**__OVT__OFF__L__A__PFI__FIN__COLOR__STYLE__DEL__X__Y__CONC__PFZ__RA__ZIGZAG__UNIDIR__PTD__PTO_",
     "_***__***__PF__******__**__OVT__OFF__L__A__PFI__FIN__COLOR__STYLE__DEL__X__Y__CONC__PFZ__RA__ZIGZAG__UNIDIR__PTD__PTO_",
     "0,0,4,0,0,16,19,4,9,4,9,3,3,0,19,19,3,2,19,0,0,19,19"},
    {17,
     "_***__***__PF__******__**__DEP__OFFSET__L__ANG__PFI__CONT__COR__TIPO__CANC__X__Y__CONC__PFZ__RA__ZIGZAG__UNIDIR__DFA__OFA_",
     "_***__***__PF__******__**__OVT__OFF__L__A__PFI__FIN__COLOR__STYLE__DEL__X__Y__CONC__PFZ__RA__ZIGZAG__UNIDIR__PTD__PTO_",
     "_***__***__PF__******__**__OVT__OFF__L__A__PFI__FIN__COLOR__STYLE__DEL__X__Y__CONC__PFZ__RA__ZIGZAG__UNIDIR__PTD__PTO_",
     "0,0,4,0,0,16,19,4,9,4,9,3,3,0,19,19,3,2,19,0,0,19,19"},
    {18,
     "_***__***__PF__******__**__DEP__OFFSET__L__ANG__PFI__CONT__COR__TIPO__CANC__X__Y__CONC__PFZ__RA__ZIGZAG__UNIDIR__DFA__OFA_",
     "_***__***__PF__******__**__OVT__OFF__L__A__PFI__FIN__COLOR__STYLE__DEL__X__Y__CONC__PFZ__RA__ZIGZAG__UNIDIR__PTD__PTO_",
     "_***__***__PF__******__**__OVT__OFF__L__A__PFI__FIN__COLOR__STYLE__DEL__X__Y__CONC__PFZ__RA__ZIGZAG__UNIDIR__PTD__PTO_",
     "0,0,4,0,0,16,19,4,9,4,9,3,3,0,19,19,3,2,19,0,0,19,19"},
    {19,
     "_***__***__PF__******__**__DEP__OFFSET__L__ANG__PFI__CONT__COR__TIPO__CANC__X__Y__CONC__PFZ__RA__ZIGZAG__UNIDIR__DFA__OFA_",
     "_***__***__PF__******__**__OVT__OFF__L__A__PFI__FIN__COLOR__STYLE__DEL__X__Y__CONC__PFZ__RA__ZIGZAG__UNIDIR__PTD__PTO_",
     "_***__***__PF__******__**__OVT__OFF__L__A__PFI__FIN__COLOR__STYLE__DEL__X__Y__CONC__PFZ__RA__ZIGZAG__UNIDIR__PTD__PTO_",
     "0,0,4,0,0,16,19,4,9,4,9,3,3,0,19,19,3,2,19,0,0,19,19"},
    {20,
     "_***__***__PF__******__**__DEP__OFFSET__L__ANG__PFI__CONT__COR__TIPO__CANC__X__Y__CONC__PFZ__RA__ZIGZAG__UNIDIR__DFA__OFA_",
     "_***__***__PF__******__**__OVT__OFF__L__A__PFI__FIN__COLOR__STYLE__DEL__X__Y__CONC__PFZ__RA__ZIGZAG__UNIDIR__PTD__PTO_",
     "_***__***__PF__******__**__OVT__OFF__L__A__PFI__FIN__COLOR__STYLE__DEL__X__Y__CONC__PFZ__RA__ZIGZAG__UNIDIR__PTD__PTO_",
     "0,0,4,0,0,16,19,4,9,4,9,3,3,0,19,19,3,2,19,0,0,19,19"},
    {21,
     "_DIAM__AV__POT__PRI__DS__**__PASSO__WATER__**__**__**__**__**__PLASMA__**__OXI__**__**__**__LASER__**__**__*_",
     "_D__FR__POT__PRI__CH__**__PASSO__WATER__**__**__**__**__**__PLASMA__**__OXI__**__**__**__LASER__**__**__*_",
     "_D__FR__POT__PRI__CH__**__PASSO__WATER__**__**__**__**__**__PLASMA__**__OXI__**__**__**__LASER__**__**__*_",
     "17,6,2,2,6,2,16,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"},
    {22,
     "_DIAM__AV__POT__PRI__DS__**__PASSO__WATER__**__**__**__**__**__PLASMA__**__OXI__**__**__**__LASER__**__**__*_",
     "_D__FR__POT__PRI__CH__**__PASSO__WATER__**__**__**__**__**__PLASMA__**__OXI__**__**__**__LASER__**__**__*_",
     "_D__FR__POT__PRI__CH__**__PASSO__WATER__**__**__**__**__**__PLASMA__**__OXI__**__**__**__LASER__**__**__*_",
     "17,6,2,2,6,2,16,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"},
    {23,
     "_DIAM__AV__POT__PRI__DS__**__PASSO__WATER__**__**__**__**__**__PLASMA__**__OXI__**__**__**__LASER__**__**__*_",
     "_D__FR__POT__PRI__CH__**__PASSO__WATER__**__**__**__**__**__PLASMA__**__OXI__**__**__**__LASER__**__**__*_",
     "_D__FR__POT__PRI__CH__**__PASSO__WATER__**__**__**__**__**__PLASMA__**__OXI__**__**__**__LASER__**__**__*_",
     "17,6,2,2,6,2,16,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"},
    {24,
     "_DIAM__AV__POT__PRI__DS__**__PASSO__WATER__**__**__**__**__**__PLASMA__**__OXI__**__**__**__LASER__**__**__*_",
     "_D__FR__POT__PRI__CH__**__PASSO__WATER__**__**__**__**__**__PLASMA__**__OXI__**__**__**__LASER__**__**__*_",
     "_D__FR__POT__PRI__CH__**__PASSO__WATER__**__**__**__**__**__PLASMA__**__OXI__**__**__**__LASER__**__**__*_",
     "17,6,2,2,6,2,16,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"},
    {25,
     "_NUSADO__NUSADO__NUSADO__NUSADO__NUSADO__NUSADO__NUSADO__NUSADO__NUSADO__NUSADO__NUSADO__NUSADO__NUSADO__NUSADO__NUSADO__NUSADO__NUSADO__CICLO__ESVA__FRESA_",
     "_NUSADO__NUSADO__NUSADO__NUSADO__NUSADO__NUSADO__NUSADO__NUSADO__NUSADO__NUSADO__NUSADO__NUSADO__NUSADO__NUSADO__NUSADO__NUSADO__NUSADO__CYCLE__POCK__MILL_",
     "_NUSADO__NUSADO__NUSADO__NUSADO__NUSADO__NUSADO__NUSADO__NUSADO__NUSADO__NUSADO__NUSADO__NUSADO__NUSADO__NUSADO__NUSADO__NUSADO__NUSADO__CYCLE__POCK__MILL_",
     "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,3,3,3"},
    {26,
     "_***__***__***__***__FA__EX__EY__EXY__O__ESQ__DIR__PF__CONJ__ZAR__FL__PROF__ZRR__PINI__PFIN__AVZ__IZ__AZ__CORR__OFFSET__DEP__----__L__PINIP__PFINP_",
     "_***__***__***__***__FA__MX__MY__MXY__O__LFT__RGT__PF__SET__ZR__FL__PROF__RA__SP__FP__ZFR__IZ__AZ__CORR__OFF__OVT__----__L__SPP__FPP_",
     "_***__***__***__***__FA__MX__MY__MXY__O__LFT__RGT__PF__SET__ZR__FL__PROF__RA__SP__FP__ZFR__IZ__AZ__CORR__OFF__OVT__----__L__SPP__FPP_",
     "2,6,2,6,2,0,0,0,2,0,0,4,4,9,6,19,19,2,2,4,19,19,9,19,16,7,4,2,2"},
    {27,
     "_***__***__***__***__FA__EX__EY__EXY__O__ESQ__DIR__PF__CONJ__ZAR__FL__PROF__ZRR__PINI__PFIN__AVZ__IZ__AZ__CORR__OFFSET__DEP__----__L__PINIP__PFINP_",
     "_***__***__***__***__FA__MX__MY__MXY__O__LFT__RGT__PF__SET__ZR__FL__PROF__RA__SP__FP__ZFR__IZ__AZ__CORR__OFF__OVT__----__L__SPP__FPP_",
     "_***__***__***__***__FA__MX__MY__MXY__O__LFT__RGT__PF__SET__ZR__FL__PROF__RA__SP__FP__ZFR__IZ__AZ__CORR__OFF__OVT__----__L__SPP__FPP_",
     "2,6,2,6,2,0,0,0,2,0,0,4,4,9,6,19,19,2,2,4,19,19,9,19,16,7,4,2,2"},
    {28,
     "_***__***__***__***__FA__EX__EY__EXY__O__ESQ__DIR__PF__CONJ__ZAR__FL__PROF__ZRR__PINI__PFIN__AVZ__IZ__AZ__CORR__OFFSET__DEP__----__L__PINIP__PFINP_",
     "_***__***__***__***__FA__MX__MY__MXY__O__LFT__RGT__PF__SET__ZR__FL__PROF__RA__SP__FP__ZFR__IZ__AZ__CORR__OFF__OVT__----__L__SPP__FPP_",
     "_***__***__***__***__FA__MX__MY__MXY__O__LFT__RGT__PF__SET__ZR__FL__PROF__RA__SP__FP__ZFR__IZ__AZ__CORR__OFF__OVT__----__L__SPP__FPP_",
     "2,6,2,6,2,0,0,0,2,0,0,4,4,9,6,19,19,2,2,4,19,19,9,19,16,7,4,2,2"},
    {29,
     "_***__***__***__***__FA__EX__EY__EXY__O__ESQ__DIR__PF__CONJ__ZAR__FL__PROF__ZRR__PINI__PFIN__AVZ__IZ__AZ__CORR__OFFSET__DEP__----__L__PINIP__PFINP_",
     "_***__***__***__***__FA__MX__MY__MXY__O__LFT__RGT__PF__SET__ZR__FL__PROF__RA__SP__FP__ZFR__IZ__AZ__CORR__OFF__OVT__----__L__SPP__FPP_",
     "_***__***__***__***__FA__MX__MY__MXY__O__LFT__RGT__PF__SET__ZR__FL__PROF__RA__SP__FP__ZFR__IZ__AZ__CORR__OFF__OVT__----__L__SPP__FPP_",
     "2,6,2,6,2,0,0,0,2,0,0,4,4,9,6,19,19,2,2,4,19,19,9,19,16,7,4,2,2"},
    {30,
     "_RP__NREP__ZRA__ZRI__AP__ESP__PROFC__ANULA__VAR__RETO__ANG__TGEO__AUTO__PAD__ATE__INC__FURA__TAQUE__COLOR__ZTOP__ZBOT__BANPF__DESFER__PFDXF__EIC__EFC__TODOS__ESTOP__D__DSUP__EPC__DPC__PSTOP__PSTOPP__PREFURAR_",
     "_RP__NP__ZR__ZRI__AP__S__PROFC__OUT__VAR__EDGE__ANG__TGEO__AUTO__PD__TO__STEP__DRIL__TAQUE__COLOR__ZTOP__ZBOT__BANPF__TLIMG__PFDXF__EIC__EFC__TUTTI__ESTOP__D__DSUP__EPC__DPC__PSTOP__PSTOPP__PREPIERCE_",
     "_RP__NP__ZR__ZRI__AP__S__PROFC__OUT__VAR__EDGE__ANG__TGEO__AUTO__PD__TO__STEP__DRIL__TAQUE__COLOR__ZTOP__ZBOT__BANPF__TLIMG__PFDXF__EIC__EFC__TUTTI__ESTOP__D__DSUP__EPC__DPC__PSTOP__PSTOPP__PREPIERCE_",
     ""},
    {31,
     "_FRFACE__FRDESB__FRSAC__FRACAB__FRTOPO__BRCENT__BRHELI__MADESB__MAACAB__ALARG__ESPEC__MACMG__MACMF__MACWIT_",
     "_FAMI__FRR__FRS__FRF__DRIM__CENT__DRIL__BORR__BORF__REAM__ESP__TAPP__TAPC__TAPF_",
     "_FAMI__FRR__FRS__FRF__DRIM__CENT__DRIL__BORR__BORF__REAM__ESP__TAPP__TAPC__TAPF_",
     ""},
    {32,
     "_PF__E__AC__AI__AV__CC__RC__CF__ST__EE__PP__PFI_",
     "_PF__E__AC__AI__AV__SV__RC__TF__ST__EE__PP__PFI_",
     "_PF__E__AC__AI__AV__SV__RC__TF__ST__EE__PP__PFI_",
     "2,4,9,9,9,0,0,0,0,0,0,0"},
    {33,
     "_PF__EE__PP_",
     "_PF__EE__PP_",
     "_PF__EE__PP_",
     "2,0,0"},
    {34,
     "_P__SCA__EXP__ANG__EX__EY_",
     "_P__SCA__EXP__A__MX__MY_",
     "_P__SCA__EXP__A__MX__MY_",
     "2,6,0,9,0,0"},
    {35,
     "_*****__XE__XD__YB__YA__P__PF__XESC__YESC__FT__REPF__REP_",
     "_*****__XE__XD__YB__YA__P__PF__XESC__YESC__FT__REPF__REP_",
     "_*****__XE__XD__YB__YA__P__PF__XESC__YESC__FT__REPF__REP_",
     "0,9,9,9,9,2,4,16,16,16,4,4"},
    {36,
     "_NRTEC__XRTEC__YRTEC__ARTEC_",
     "_NRTEC__XRTEC__YRTEC__ARTEC_",
     "_NRTEC__XRTEC__YRTEC__ARTEC_",
     "2,19,19,9"},
    {37,
     "_CPF__PFRET__OBL__ELIP__POLIG__B__H__A__R__CH__D__AB__NL__REPX__REPY__OFF__P__POS__EXECPOS__L__CC__CIR__DI__LUG__ALTB__SUPORT__TOPO__ALTR__SLOT__ALREB__LAREB_",
     "_CPF__PFRET__OBL__ELIP__POLIG__B__H__A__R__CH__D__AB__NL__REPX__REPY__OFF__P__POS__EXECPOS__L__CC__CIR__DI__LUG__ALTB__SUPORT__TOPO__ALTR__SLOT__ALREB__LAREB_",
     "_CPF__PFRET__OBL__ELIP__POLIG__B__H__A__R__CH__D__AB__NL__REPX__REPY__OFF__P__POS__EXECPOS__L__CC__CIR__DI__LUG__ALTB__SUPORT__TOPO__ALTR__SLOT__ALREB__LAREB_",
     "0,0,0,0,0,19,19,9,19,19,19,9,2,2,2,19,2,0,0,19,0,0,19,0,19,0,19,19,0,19,19"},
};

// Writes only the slots the list reaches and leaves the others as they were, so the caller must
// fill the row with -1 beforehand. An empty list writes nothing, which is how group 30 stays
// unchecked throughout.
void lerCodigos(const char* lista, std::array<int32_t, ultimaPalavraTecnologia + 1>& codigos) {
    std::string resto = lista;
    // Starts at 1 because slot 0 stands for no word. The upper bound keeps a list of more than 100
    // codes from writing past the row.
    for (int32_t slot = 1; !resto.empty() && slot <= ultimaPalavraTecnologia; ++slot) {
        const size_t virgula = resto.find(',');
        // With no comma left, `virgula` is npos and substr takes the whole remainder, which is the
        // last code. atoi gives 0 for an empty field, so "2,,7" would read as 2, 0, 7.
        codigos[slot] = std::atoi(resto.substr(0, virgula).c_str());
        // Emptying the remainder after the last code is what ends the loop. The test for npos is
        // needed because npos + 1 wraps to 0, and the same code would be read again for every slot
        // left.
        resto = virgula == std::string::npos ? std::string() : resto.substr(virgula + 1);
    }
}

}  // namespace

// Can be run again after a change of language, as both tables are reset first. Views handed out by
// vistaPalavraTecnologia must not be kept across a call.
void montarTabelaPalavrasTecnologia() {
    for (auto& codigos : codigosTecnologia) codigos.fill(-1);
    // Words are appended below, so without this a second build would put the new words after the
    // old ones and every slot would still show the earlier language.
    for (auto& texto : tabelaPalavrasTecnologia) texto.clear();
    const char* codigosGrupo1 = gruposPalavras[0].codigos;
    for (const GrupoPalavras& definicao : gruposPalavras) {
        // Any value other than 1 or 2 falls back to Portuguese.
        const char* lista = idioma == 1 ? definicao.italiano : idioma == 2 ? definicao.ingles : definicao.portugues;
        std::string& texto = tabelaPalavrasTecnologia[definicao.grupo];
        std::string palavra;
        // The loop has no end condition of its own, because the terminating zero must first pass
        // through the body to close a word that has no underscore after it.
        for (const char* c = lista;; ++c) {
            if (*c == '_' || *c == '\0') {
                // Neighbouring words are separated by two underscores, one closing and one
                // opening. The second one arrives with `palavra` empty and is skipped here;
                // otherwise it would add a blank slot and shift every later number.
                if (!palavra.empty()) {
                    // A slot holds 8 characters: a longer word keeps its first 8.
                    palavra.resize(larguraPalavraTecnologia, ' ');
                    // Each word adds exactly 8 characters, so the text's length is always a
                    // multiple of 8 and slot n starts at 8(n - 1). PREPIERCE in group 30 has 9
                    // letters and is stored as PREPIERC, so a comparison with the full word fails.
                    texto += palavra;
                    palavra.clear();
                }
                if (*c == '\0') break;
            } else {
                palavra += *c;
            }
        }
        // A null list and an empty one differ: null takes the codes of group 1, while "" is passed
        // on and leaves the row at -1.
        lerCodigos(definicao.codigos ? definicao.codigos : codigosGrupo1, codigosTecnologia[definicao.grupo]);
    }
}

// Works out the slot's position instead of searching. Slot 4 of group 3 starts at 3 * 8 = 24,
// where the 8 characters are PF and six blanks, and the answer is PF. Placeholders come back as
// ordinary words, such as ** for slot 15 of group 1.
std::string_view vistaPalavraTecnologia(kwt::Celula c) {
    const int32_t grupo = kwt::grupo(c), numero = kwt::numero(c);
    // A slot number below 1 must be refused before the subtraction below, where it would turn into
    // a huge unsigned offset.
    if (grupo < 0 || grupo > ultimoGrupoTecnologia || numero < 1) return {};
    // A view of the table's own string, not a copy: the result points into it, and a local string
    // would be gone on return.
    const std::string_view texto = tabelaPalavrasTecnologia[grupo];
    const size_t inicio = static_cast<size_t>(numero - 1) * larguraPalavraTecnologia;
    // Slots past the last word end here. Group 33 has 3 words, 24 characters, so slot 4 starts at
    // 24 and is empty. Without the test, substr would throw for a start beyond the end of the
    // text.
    if (inicio >= texto.size()) return {};
    return apararVista(texto.substr(inicio, larguraPalavraTecnologia));
}

// The copy stays valid when the tables are built again, unlike the view it is made from.
std::string obterPalavraTecnologia(kwt::Celula c) { return std::string(vistaPalavraTecnologia(c)); }

namespace {
// Whether `palavra` is one of the words of a group's list ("_P__L_...").
bool naLista(const char* lista, const std::string& palavra) {
    // The underscores make the match cover a whole word: P is found as _P_ and not inside _PF_. An
    // empty word would search for "__", which occurs between any two words, so idiomasDaPalavra
    // rejects it beforehand.
    const std::string procurada = "_" + palavra + "_";
    return std::string_view(lista).find(procurada) != std::string_view::npos;
}
}  // namespace

// Rules out the words in use first, then collects the other languages in ascending order. With
// `idioma` 0, CALL is missing from the Portuguese statement words but stands in both other lists,
// so unless the keyword table holds it the answer is 1 and 2. ORTAG stands only in the Italian
// list.
std::vector<int32_t> idiomasDaPalavra(const std::string& palavra) {
    std::vector<int32_t> idiomas;
    // Before the tables are built no word is known: nothing to tell.
    if (palavra.empty() || tabelaPalavrasTecnologia[1].empty()) return idiomas;
    // Known to the words in use: a keyword or a cutting statement's word.
    for (const auto& linha : tabelaPalavrasChave)
        for (const Token& celula : linha)
            if (celula.nome == palavra) return idiomas;
    // The keyword table has just two languages, Portuguese for 0 and English for the rest, so this
    // one flag tells which of them the scan above has already covered.
    const bool portugues = idioma == 0;
    // Must choose the language by the same rule as montarTabelaPalavrasTecnologia, or a word that
    // is in use could be reported as foreign. The raw list is searched, not the built text, so
    // words are compared at full length.
    const char* const emUso = idioma == 1 ? gruposPalavras[0].italiano
                              : idioma == 2 ? gruposPalavras[0].ingles
                                            : gruposPalavras[0].portugues;
    if (naLista(emUso, palavra)) return idiomas;
    const GrupoPalavras& instrucoes = gruposPalavras[0];
    // The keyword table is asked about Portuguese only when it is in another language, since its
    // current words were ruled out above. The statement list needs no such condition: if it is the
    // one in use, the word is already known to be absent from it.
    if ((!portugues && palavraChaveDoIdioma(palavra, true)) || naLista(instrucoes.portugues, palavra))
        idiomas.push_back(0);
    // Italian has statement words only. The keyword table has no Italian version to ask.
    if (naLista(instrucoes.italiano, palavra)) idiomas.push_back(1);
    // Mirrors the Portuguese test: English keywords are worth asking about only when the table is
    // in Portuguese, as for any other `idioma` it already holds the English words.
    if ((portugues && palavraChaveDoIdioma(palavra, false)) || naLista(instrucoes.ingles, palavra)) idiomas.push_back(2);
    return idiomas;
}
