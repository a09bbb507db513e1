// The main keyword table and its builder.
#include "vocabulary/palavras_chave.h"

#include "texts/ini_sistema.h"
#include "texts/texto.h"

// Builds the keyword table of the language in use from fixed text lists, and tells whether a word
// belongs to either language. `montarTabelaPalavrasChave` picks one word list per row according to
// `idioma`, cuts it and its code list item by item, and stores each pair in the cell given by row
// number and item position. Each build also advances a counter that `geracaoPalavrasChave`
// returns. `palavraChaveDoIdioma` reads the fixed lists directly, so its answer depends neither on
// the table nor on `idioma`.
std::vector<std::array<Token, ultimaColunaPalavras + 1>> tabelaPalavrasChave;
const Token celulaPalavraChaveVazia{};

namespace {

// One row: the Portuguese words, the English words and the type codes, each
// item closed by ",". Row 115 is kept in lower case; the builder upper-cases.
struct LinhaPalavras {
    // Index of the row in `tabelaPalavrasChave`, used without a bounds check: it must not exceed
    // `ultimaLinhaPalavras`.
    int32_t linha;
    // An item's position is its column, counted from 1, and the three lists are matched by
    // position alone. In row 108 the sixth item is "R" in both languages and its code is the sixth
    // one, 19. An item added to or taken from one list must be added to or taken from the other
    // two at the same place.
    const char* portugues;
    const char* ingles;
    const char* codigos;
};

// The order of the entries does not matter to the builder, since each one carries its own row
// number, and the numbers may leave gaps. Within an entry the order does matter: inserting a word
// in the middle shifts the column of every word after it, so a new word goes at the end unless the
// code that uses those columns changes too. The blanks before the commas only line the lists up
// and are trimmed on reading.
const LinhaPalavras linhasPalavras[] = {
    {101,
     "SIST ,ID ,BM ,RE ,EXEC ,APLICA ,MAT ,DES  ,REPGEO ,ZOOM ,",
     "SYS  ,ID ,BM ,RE ,EXEC ,PUT    ,MAT ,PLOT ,REPGEO ,ZOOM ,",
     "0    ,0  ,0  ,0  ,0    ,0      ,2   ,0    ,0      ,0    ,"},
    {102,
     "NEST ,FIM ,APL ,NESTAPL ,ISOPF ,RODARSOBRA ,REBATERSOBRA ,MOV ,RAPL ,",
     "NEST ,END ,APL ,NESTAPL ,ISOPF ,ROTBLANK   ,MIRRORBLANK  ,MOV ,RAPL ,",
     "0    ,0   ,0   ,0       ,0     ,8          ,0            ,0   ,0    ,"},
    {200,
     "XC ,YC ,LARG  ,ALT ,DET ,VOT ,VISU ,ZERO ,",
     "XC ,YC ,WIDTH ,H   ,DET ,VOT ,VIEW ,ZERO ,",
     "9  ,9  ,9     ,9   ,0   ,0   ,0    ,0    ,"},
    {106,
     "P ,L ,C ,A ,O ,PF ,CONJ ,PFB ,DISP ,PAG   ,",
     "P ,L ,C ,A ,O ,PF ,SET  ,PFR ,FIXT ,LAYER ,",
     "4 ,4 ,4 ,4 ,2 ,2  ,2    ,2   ,2    ,2     ,"},
    {107,
     "CLIP ,CANC ,ESPEL  ,REP ,BMP ,OBMP ,WBMP ,ABMP ,RP ,DEL ,",
     "CLIP ,DEL  ,MIRROR ,REP ,BMP ,OBMP ,WBMP ,ABMP ,RP ,DEL ,",
     "2    ,0    ,0      ,2   ,0   ,0    ,0    ,0    ,2  ,0   ,"},
    {108,
     "AI ,AF ,DX ,DY ,DZ ,R  ,A ,BCA ,BCP ,CH ,",
     "IA ,EA ,DX ,DY ,DZ ,R  ,A ,BCA ,BCP ,SM ,",
     "9  ,9  ,19 ,19 ,19 ,19 ,9 ,0   ,0   ,0  ,"},
    {109,
     "GR ,PE ,TODOS ,PC  ,NP ,SOBRA ,",
     "GR ,EP ,ALL   ,PRT ,NP ,SOBRA ,",
     "2  ,2  ,0     ,2   ,2  ,9     ,"},
    {120,
     "P ,L ,C ,LX ,LY ,X  ,Y  ,A ,M  ,D  ,",
     "P ,L ,C ,LX ,LY ,X  ,Y  ,A ,M  ,D  ,",
     "4 ,4 ,4 ,0  ,0  ,19 ,19 ,9 ,16 ,19 ,"},
    {121,
     "R  ,V ,LX ,LY ,SI ,CC ,PF ,E ,COMP ,CH ,",
     "R  ,V ,LX ,LY ,SI ,CC ,PF ,E ,COMP ,CH ,",
     "18 ,0 ,0  ,0  ,0  ,0  ,2  ,2 ,0    ,19 ,"},
    {122,
     "I ,BD ,",
     "I ,BD ,",
     "0 ,0  ,"},
    {202,
     "ESC ,EIXOS ,MM ,POL  ,RAIO   ,DIAM ,TEXTO ,DIM ,YR ,YD ,",
     "SCA ,AXES  ,MM ,INCH ,RAGGIO ,DIAM ,TEXT  ,DIM ,XR ,XD ,",
     "9   ,9     ,0  ,0    ,0      ,0    ,0     ,0   ,0  ,0  ,"},
    {203,
     "TOL ,",
     "TOL ,",
     "9   ,"},
    {130,
     "ESC ,OFFSET ,SOMA ,PCPF ,CORTE ,INV ,HACH ,DPF   ,ALIVIO ,STOP ,",
     "SCA ,OFF    ,SUM  ,PFCP ,CUT   ,INV ,HACH ,TWOPF ,CORNER ,STOP ,",
     "0   ,19     ,0    ,0    ,0     ,0   ,0    ,2     ,19     ,0    ,"},
    {131,
     "P ,L ,C ,R  ,S ,SI ,PF ,CH ,CIR ,RET ,",
     "P ,L ,C ,R  ,S ,SI ,PF ,CH ,CIR ,RET ,",
     "2 ,4 ,4 ,18 ,0 ,0  ,4  ,18 ,0   ,0   ,"},
    {132,
     "PFF ,CCT ,OFFSET ,ANG ,NA ,XESC ,YESC ,FT ,RC ,E ,",
     "PFC ,TCC ,OFF    ,A   ,NA ,XSCA ,YSCA ,TI ,RC ,E ,",
     "0   ,0   ,19     ,9   ,0  ,16   ,16   ,16 ,19 ,2 ,"},
    {133,
     "D  ,A ,RI ,RF ,AI ,AF ,AI ,CC ,NL ,EL ,",
     "D  ,A ,IR ,ER ,IA ,EA ,AI ,CC ,NS ,EL ,",
     "19 ,9 ,19 ,19 ,9  ,9  ,9  ,0  ,2  ,2  ,"},
    {134,
     "AH ,EH ,TH ,CH ,ZT ,ZB ,COR   ,EX ,EY ,EXP ,",
     "HA ,HS ,HT ,HC ,ZT ,ZB ,COLOR ,MX ,MY ,EXP ,",
     "9  ,19 ,2  ,2  ,19 ,19 ,3     ,0  ,0  ,0   ,"},
    {135,
     "ARCO ,GOTA ,MEIAGOTA ,RETA ,A ,R  ,D  ,PFUNI ,PFINT ,T ,",
     "ARC  ,DROP ,HALFDROP ,LINE ,A ,R  ,D  ,PFUNI ,PFINT ,T ,",
     "0    ,0    ,0        ,0    ,9 ,19 ,19 ,0     ,0     ,7 ,"},
    {136,
     "PF ,DEP ,OFFSET ,A ,PFI ,COR   ,PP ,EE ,INT ,EXT ,",
     "PF ,OVT ,OFF    ,A ,PFI ,COLOR ,PP ,EE ,INT ,EXT ,",
     "4  ,18  ,19     ,9 ,4   ,3     ,0  ,0  ,0   ,0   ,"},
    {137,
     "ANGPF ,E ,ACV ,ACC ,AVR ,A ,PFI ,TPF ,DL ,DT ,",
     "ANGPF ,E ,ASV ,ACC ,ASR ,A ,PFI ,TPF ,DL ,DT ,",
     "2     ,2 ,9   ,9   ,9   ,9 ,0   ,2   ,9  ,9  ,"},
    {138,
     "AJUSTAR ,APQ ,",
     "ADJUST  ,APQ ,",
     "0       ,2   ,"},
    {160,
     "PFATR ,ZTOPO ,ZBASE ,COR   ,ZREB ,ATR ,D  ,DREB ,",
     "PFATT ,ZTOP  ,ZBOT  ,COLOR ,ZREC ,ATT ,D  ,DREC ,",
     "0     ,19    ,19    ,3     ,19   ,0   ,19 ,19   ,"},
    {150,
     "RET ,OBL  ,ELIP ,POLIG ,ESP ,TSINT ,CCT ,PFTXT ,CIR ,REP ,",
     "RET ,SLOT ,ELIP ,POLIG ,SPI ,TSINT ,TCC ,PFTXT ,CIR ,REP ,",
     "0   ,0    ,0    ,0     ,0   ,0     ,0   ,0     ,0   ,0   ,"},
    {151,
     "CHAVETA  ,MEIALUA   ,SETOR  ,OBLCIR  ,PFI ,PFT ,PFL ,PARABOLA ,HIPERBOLE ,",
     "CHIAVETA ,MEZZALUNA ,SECTOR ,CIRSLOT ,PFI ,PFT ,PFL ,PARABOLA ,IPERBOLE  ,",
     "0        ,0         ,0      ,0       ,0   ,0   ,0   ,0        ,0         ,"},
    {152,
     "POLILINE ,POLIARC ,PFRET ,POL ,PFDXF ,CAME ,RETLIN ,CIL ,SPLINE ,",
     "POLILINE ,POLIARC ,PFRET ,POL ,PFDXF ,CAME ,LINR   ,CIL ,SPLINE ,",
     "0        ,0       ,0     ,0   ,2     ,0    ,0      ,0   ,0      ,"},
    {153,
     "B  ,H  ,LB ,LH ,RE ,RI ,AB ,NL ,",
     "B  ,H  ,LB ,LH ,RE ,RI ,AB ,NL ,",
     "19 ,19 ,19 ,19 ,19 ,19 ,9  ,2  ,"},
    {154,
     "PFESC ,XESC ,YESC ,REPF ,REP ,RI ,RF ,AI ,AF ,IA ,",
     "PFSCA ,XSCA ,YSCA ,REPF ,REP ,IR ,RF ,AI ,AF ,IA ,",
     "0     ,9    ,9    ,2    ,2   ,9  ,9  ,9  ,9  ,9  ,"},
    {155,
     "L  ,CC ,AO ,AI ,D  ,EP ,R  ,",
     "L  ,CC ,OA ,IA ,D  ,CP ,R  ,",
     "19 ,0  ,9  ,9  ,19 ,0  ,16 ,"},
    {180,
     "BANPF ,PFCAT ,P ,SCA ,DX ,DY ,A ,AI ,RP ,NR ,",
     "BANPF ,PFCAT ,P ,SCA ,DX ,DY ,A ,AI ,RP ,NR ,",
     "0     ,2     ,2 ,9   ,19 ,19 ,9 ,9  ,2  ,2  ,"},
    {181,
     "DA ,AP ,NX ,NY ,MRG ,NR ,",
     "DA ,AP ,NX ,NY ,MRG ,NR ,",
     "19 ,9  ,3  ,3  ,19  ,3  ,"},
    {171,
     "LINEAR ,CIRC ,RETANG ,MATRIZ ,SOMA ,COMB ,REP ,ESP ,ELIN ,DLIN ,",
     "LIN    ,CIR  ,RET    ,MAT    ,SUM  ,COMB ,REP ,MIR ,ELIN ,DLIN ,",
     "0      ,0    ,0      ,0      ,0    ,0    ,6   ,0   ,0    ,0    ,"},
    {172,
     "SETOR  ,PR ,PRP ,SEPC ,D  ,DMAX ,",
     "SECTOR ,RP ,RPP ,SEPC ,D  ,DMAX ,",
     "0      ,2  ,2   ,0    ,16 ,0    ,"},
    {173,
     "CONJ ,X  ,Y  ,A ,P ,DIST ,AI ,AF ,IA ,R  ,",
     "SET  ,X  ,Y  ,A ,P ,D    ,SA ,EA ,IA ,R  ,",
     "2    ,19 ,19 ,9 ,2 ,16   ,9  ,9  ,8  ,16 ,"},
    {174,
     "BASE ,ALT ,NPB ,DB ,ANGB ,NPA ,DA ,ANGA ,Z  ,",
     "B    ,H   ,NB  ,DB ,AB   ,NH  ,DH ,AH   ,Z  ,",
     "16   ,16  ,2   ,16 ,9    ,2   ,16 ,9    ,19 ,"},
    {175,
     "M ,IX ,IY ,TIRA ,ATE ,NP ,EX ,EY ,EXY ,L ,",
     "M ,IX ,IY ,OUT  ,TO  ,NP ,MX ,MY ,MXY ,L ,",
     "6 ,19 ,19 ,2    ,0   ,2  ,0  ,0  ,0   ,2 ,"},
    {185,
     "MACRO ,P_M ,PF_M ,CNJ_M ,P_CNJ_M ,",
     "MACRO ,P_M ,PF_M ,SET_M ,P_SET_M ,",
     "0     ,2   ,2    ,2     ,2       ,"},
    {186,
     "MOVER ,COPIAR ,TUDO ,NX ,DX ,NY ,DY ,",
     "MOVE  ,COPY   ,ALL  ,NX ,DX ,NY ,DY ,",
     "0     ,0      ,0    ,2  ,19 ,2  ,19 ,"},
    {189,
     "REP ,ATE ,INC  ,FREP ,SE ,SENAO ,FSE   ,",
     "FOR ,TO  ,STEP ,NEXT ,IF ,ELSE  ,ENDIF ,",
     "0   ,9   ,8    ,2    ,0  ,0     ,0     ,"},
    {210,
     "RA ,RB ,RC ,DX ,DY ,DZ ,",
     "RA ,RB ,RC ,DX ,DY ,DZ ,",
     "19 ,19 ,19 ,19 ,19 ,19 ,"},
    {211,
     "A ,B ,C ,X  ,Y  ,Z  ,",
     "A ,B ,C ,X  ,Y  ,Z  ,",
     "9 ,9 ,9 ,19 ,19 ,19 ,"},
    {212,
     "SUP ,ROT ,TRA ,FACE ,DPF   ,SOMA ,OFFSET ,PROJ ,",
     "SUR ,ROT ,TRA ,FACE ,TWOPF ,SUM  ,OFFSET ,PROJ ,",
     "2   ,2   ,2   ,0    ,0     ,0    ,9      ,2    ,"},
    {213,
     "IA ,AI ,AF ,D  ,EE ,R ,",
     "AI ,IA ,EA ,D  ,EE ,R ,",
     "9  ,9  ,9  ,19 ,0  ,0 ,"},
    {190,
     "HT ,ET ,HB ,DI ,A ,FN ,FB ,FI ,TXT ,",
     "TH ,TS ,BH ,ID ,A ,FN ,FB ,FI ,TXT ,",
     "19 ,19 ,19 ,19 ,9 ,0  ,0  ,0  ,0   ,"},
    {191,
     "DIM ,HT ,LT ,A ,ND ,H  ,L  ,D  ,HD ,",
     "DIM ,TH ,TL ,A ,ND ,H  ,L  ,D  ,DH ,",
     "2   ,19 ,19 ,9 ,2  ,19 ,19 ,19 ,19 ,"},
    {192,
     "NOTA ,PP ,RAIO   ,DIAM ,ANG ,LINHA ,LL ,TEXTO ,COMP ,",
     "NOTE ,PP ,RADIUS ,DIAM ,ANG ,LINE  ,LL ,TEXT  ,LENG ,",
     "0    ,2  ,0      ,0    ,2   ,0     ,0  ,0     ,0    ,"},
    {193,
     "DP ,CP ,DX ,DY ,X ,Y ,",
     "DP ,LP ,DX ,DY ,X ,Y ,",
     "0  ,0  ,0  ,0  ,0 ,0 ,"},
    {195,
     "DXF ,OPAG   ,P ,A ,NCT ,GPF ,",
     "DXF ,OLAYER ,P ,A ,NDT ,GPF ,",
     "0   ,2      ,2 ,9 ,0   ,0   ,"},
    {201,
     "ID ,BM ,RE ,CE  ,MACRO ,CO ,",
     "ID ,BM ,RE ,EXT ,MACRO ,RE ,",
     "0  ,0  ,0  ,0   ,0     ,0  ,"},
    {249,
     "PINI ,PFIN ,PINIP ,PFINP ,",
     "SP   ,FP   ,SPP   ,FPP   ,",
     "2    ,2    ,2     ,2     ,"},
    {115,
     "a ,ai ,af ,p ,pi ,pf ,pc ,r ,c    ,",
     "a ,ai ,af ,p ,pi ,pf ,pc ,r ,lung ,",
     "0 ,0  ,0  ,0 ,0  ,0  ,0  ,0 ,0    ,"},
    {220,
     "PROC ,X ,Y ,H ,TXT ,IMG ,CLK ,RET ,TIT ,PAG ,",
     "PROC ,X ,Y ,H ,TXT ,IMG ,CLK ,RET ,TIT ,PAG ,",
     "0    ,9 ,9 ,9 ,0   ,0   ,5   ,0   ,0   ,0   ,"},
    {221,
     "PG ,COR   ,A ,B ,",
     "PG ,COLOR ,A ,B ,",
     "5  ,5     ,9 ,9 ,"},
};

// Takes the item up to the next "," and leaves the rest after it.
std::string proximoItem(std::string& lista) {
    const size_t virgula = lista.find(',');
    // With no comma left, substr takes the whole remainder as the item.
    std::string item = lista.substr(0, virgula);
    // The comma that closes the last item leaves an empty list, which is what ends the callers'
    // loops: "P ,L ," yields "P ", then "L ", then nothing more. An empty list yields an empty
    // item and stays empty, so asking for one code too many does no harm to the loop.
    lista = virgula == std::string::npos ? std::string() : lista.substr(virgula + 1);
    return item;
}

// Number of builds so far; 0 means that the table has not been built yet.
uint64_t geracao = 0;

}  // namespace

// Has to run before the table is read, and again after `idioma` changes, because the cells hold
// the words of one language only. A new build replaces the whole table, so references and pointers
// to its cells must not be kept across a call.
void montarTabelaPalavrasChave() {
    ++geracao;
    // Empties every cell, so nothing of an earlier language remains and rows with no entry in the
    // lists hold default tokens. The extra row lets the row numbers serve directly as indices.
    tabelaPalavrasChave.assign(ultimaLinhaPalavras + 1, {});
    for (const LinhaPalavras& definicao : linhasPalavras) {
        // Language 0 takes the Portuguese list, any other value the English one. These are working
        // copies, since `proximoItem` consumes the string it is given.
        std::string palavras = maiusculas(idioma == 0 ? definicao.portugues : definicao.ingles);
        std::string codigos = definicao.codigos;
        auto& linha = tabelaPalavrasChave[definicao.linha];
        // Column 0 is left at its default. The word list decides when the row ends, and words
        // beyond `ultimaColunaPalavras` are dropped rather than written outside the row.
        for (int32_t coluna = 1; !palavras.empty() && coluna <= ultimaColunaPalavras; ++coluna) {
            linha[coluna].nome = aparar(proximoItem(palavras));
            // One code is taken for each word, which keeps the two lists in step. Row 203 gives
            // column 1 the name "TOL" and the value 9, and then the loop ends because no words are
            // left.
            linha[coluna].valor = lerNumeroInicial(proximoItem(codigos));
        }
    }
}

// A caller that keeps something derived from the table can store this number with it: a different
// number later means that the table has been rebuilt since.
uint64_t geracaoPalavrasChave() { return geracao; }

// The comparison is exact against trimmed, upper-case items, so `palavra` must come already
// trimmed and in upper case. "LARG" is found in Portuguese but not in English, and "ZOOM" in both.
// The row is not considered: a word counts if it stands in any of them. Each call copies and cuts
// the lists again until a match is found, which makes it costlier than a table lookup.
bool palavraChaveDoIdioma(const std::string& palavra, bool portugues) {
    if (palavra.empty()) return false;
    for (const LinhaPalavras& definicao : linhasPalavras) {
        // Upper-casing matters for row 115, whose words are written in lower case: its English
        // "lung" is matched by "LUNG".
        std::string palavras = maiusculas(portugues ? definicao.portugues : definicao.ingles);
        while (!palavras.empty())
            if (aparar(proximoItem(palavras)) == palavra) return true;
    }
    return false;
}
