// The exchange with the external nesting program: its folder, the drawing and
// INI files it reads, and its result turned into stored placement statements.
#include "statements/nesting/nesting_externo.h"

#include <utility>
#include <cmath>
#include <cstdlib>

#include "kernel/geometry/elementos.h"
#include "kernel/geometry/formatacao.h"
#include "kernel/geometry/servicos_geometria.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/profiles/lado_perfil.h"
#include "kernel/profiles/niveis_contornos.h"
#include "kernel/profiles/perfis.h"
#include "kernel/profiles/poligonos.h"
#include "language/interpretador.h"
#include "language/interrupcao.h"
#include "model/documento.h"
#include "model/parametros_sistema.h"
#include "platform/arquivos.h"
#include "statements/nesting/aplicacao.h"
#include "statements/profiles/pecas.h"
#include "statements/technology/estado_cl.h"
#include "texts/codigo_mensagem.h"
#include "texts/erros.h"
#include "texts/ini_sistema.h"
#include "texts/listas.h"
#include "texts/texto.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"

// Hands the chosen outlines and the sheet to an external program as a DXF and an INI file, and
// turns the text file it returns into program lines. estadoNesting carries what the two directions
// share: montarDxfNesting stores the part lines and half the collision margin, montarIniNesting
// stores the sheet's origin, and importarResultadoNesting reads them back. Both must therefore
// have run for the same sheet before a result is imported. The import defines the exported parts
// again, then adds placement statements for the result lines that name one of them and fall inside
// the sheet.
EstadoNesting estadoNesting;

namespace {

constexpr CodigoMensagem mensagemPartesEncaixadas{2200};
constexpr CodigoMensagem mensagemErroCriacao{2202};
constexpr CodigoMensagem mensagemPerfilAberto{2206};
constexpr CodigoMensagem mensagemLinhasIgnoradas{2208, 2};
constexpr CodigoMensagem mensagemPastaNesting{2208, 3};

constexpr const char* separadorNesting = "'-------------------";
// criarPastasNesting walks this list in order, so a parent such as MOL32 has to stand before its
// own subfolder.
constexpr const char* subpastasNesting[] = {"AUXILIAR", "CRU32", "CRU32AUXILIAR", "ENC32", "ENC32AUXILIAR",
                                            "MOL32", "MOL32/Auxiliar", "TAB32", "TAB32AUXILIAR"};
// A vertex this close to the last one written, or closer, is left out of the polyline.
constexpr double distanciaVerticeRepetido = 0.01;
constexpr int32_t casasDxf = 8;

const char* const fimLinha = "\r\n";

// The drawing-program file name the header carries: the program's name with
// ".pnv" for its extension, in the MACRO folder.
std::string nomeArquivoDesenho(const std::string& programa) {
    std::string nome = programa;
    // The folder goes first, so that a dot in a folder name is not taken for the start of the
    // extension.
    const size_t barra = nome.find_last_of("/\\");
    if (barra != std::string::npos) nome = nome.substr(barra + 1);
    const size_t ponto = nome.rfind('.');
    if (ponto != std::string::npos) nome = nome.substr(0, ponto);
    return plataforma::juntarCaminho(diretoriosSistema[6], nome + ".pnv");
}

const Perfil* perfilDoNumero(int32_t n) {
    const Documento& d = documentoAtual;
    // Profile numbers start at 1 and index the table directly; a number outside it gives nullptr,
    // which the callers take as nothing to export.
    if (n < 1 || n > d.maiorNumeroPerfil || n >= static_cast<int32_t>(d.tabelaPerfis.size())) return nullptr;
    return &std::as_const(d.tabelaPerfis)[static_cast<size_t>(n)];
}

bool perfilMostrado(const Perfil& p) {
    return p.elementosAtivos > 0 && p.layer == documentoAtual.numeroLayerAtual && servicosGeometria::visivelNoEsboco(p);
}

// A copy of an outline under its name; false (message 2206 reported) when it
// is open: an open outline has no inside for the nesting program to keep.
bool acrescentarContorno(std::vector<Perfil>& lista, const Perfil& p, const std::string& nome) {
    // An outline without active elements is passed over and still counts as success, so it does
    // not stop the export.
    if (p.elementosAtivos <= 0) return true;
    // An area of exactly 0 is what marks the outline as open.
    if (calcularAreaPerfil(p) == 0) {
        reportarErro(mensagemPerfilAberto, "", "", nome, true);
        return false;
    }
    Perfil copia = p;
    copia.chave = nome;
    lista.push_back(std::move(copia));
    return true;
}

// The number after `prefixo` at the start of `nome`; 0 when there is none.
int32_t numeroAposPrefixo(const std::string& nome, const std::string& prefixo) {
    // Case and outer blanks do not matter: with the prefix PC, " pc12 " gives 12, while "PC" alone
    // and "PC1a" give 0. Callers can therefore use 0 as "no such part".
    const std::string n = maiusculas(aparar(nome));
    if (prefixo.empty() || n.size() <= prefixo.size() || n.compare(0, prefixo.size(), maiusculas(prefixo)) != 0)
        return 0;
    int64_t v = 0;
    for (size_t k = prefixo.size(); k < n.size(); ++k) {
        // The limit is tested before the multiplication, so the largest value that can result is
        // 1000000009, which still fits the int32_t returned.
        if (n[k] < '0' || n[k] > '9' || v > 100000000) return 0;
        v = v * 10 + (n[k] - '0');
    }
    return static_cast<int32_t>(v);
}

// A finite number filling the whole text.
bool lerNumeroCampo(const std::string& texto, double& valor) {
    const std::string t = aparar(texto);
    if (t.empty()) return false;
    char* fim = nullptr;
    valor = std::strtod(t.c_str(), &fim);
    // The end pointer must have reached the terminator, so "12abc" fails. strtod also accepts
    // "inf" and "nan", which isfinite turns away. valor may have been overwritten even when the
    // answer is false.
    return fim && *fim == '\0' && std::isfinite(valor);
}

// The comma-separated fields of a result line, trimmed.
std::vector<std::string> camposDaLinha(const std::string& linha) {
    std::vector<std::string> campos;
    std::string atual;
    for (char c : linha) {
        if (c == ',') {
            campos.push_back(aparar(atual));
            atual.clear();
        } else {
            atual += c;
        }
    }
    // The last field has no comma after it and is added here, so even an empty line yields one
    // empty field, and "a,,b" yields three.
    campos.push_back(aparar(atual));
    return campos;
}

// A text that can stand inside a comment line: no line breaks or other controls.
std::string semControles(const std::string& texto) {
    std::string s;
    for (char c : texto)
        if (static_cast<unsigned char>(c) >= 32 || c == '\t') s += c;
    return aparar(s);
}

}  // namespace

std::string pastaNesting() { return plataforma::juntarCaminho(diretoriosSistema[0], "Koskar"); }
std::string arquivoIniNesting() { return plataforma::juntarCaminho(pastaNesting(), "Koskar.ini"); }
std::string arquivoDxfNesting() { return plataforma::juntarCaminho(pastaNesting(), "Koskar.dxf"); }
std::string arquivoResultadoNesting() { return plataforma::juntarCaminho(pastaNesting(), "Koskar.txt"); }

bool criarPastasNesting() {
    const std::string raiz = pastaNesting();
    // The root comes before its subfolders, and the first folder that cannot be made ends the work
    // with a message; those already made stay.
    if (!plataforma::existePasta(raiz) && !plataforma::criarPasta(raiz)) {
        reportarErro(mensagemPastaNesting, raiz, "", "", true);
        return false;
    }
    for (const char* sub : subpastasNesting) {
        const std::string pasta = plataforma::juntarCaminho(raiz, sub);
        if (!plataforma::existePasta(pasta) && !plataforma::criarPasta(pasta)) {
            reportarErro(mensagemPastaNesting, pasta, "", "", true);
            return false;
        }
    }
    return true;
}

// False means an open outline was met. texto is then only partly written, and linhasPecasNesting
// still holds the lines of the previous export, because it is cleared only after all the outlines
// have been gathered.
bool montarDxfNesting(const LinhaPrograma& escolha, const std::string& nomePrograma, std::string& texto) {
    EstadoNesting& e = estadoNesting;
    e.meiaMargemNesting = estadoCorte.margemColisao / 2;
    // In DXF each value follows a line with its group code: 0 opens an entity or section, 8 gives
    // the layer, and 10 and 20 give x and y.
    texto = std::string("   0") + fimLinha + "SECTION" + fimLinha + "   2" + fimLinha + "HEADER" + fimLinha + " 8" +
            fimLinha + nomeArquivoDesenho(nomePrograma) + fimLinha;
    texto += std::string("   0") + fimLinha + "SECTION" + fimLinha + "   2" + fimLinha + "ENTITIES" + fimLinha;

    const std::string& pf = palavraChave(kw::ELEM_PF);
    // Number 0 is free for the sheet, since perfilDoNumero accepts only numbers from 1 up.
    const std::string nomeChapa = pf + "0";
    std::vector<Perfil> contornos;
    const EstadoCorte& c = estadoCorte;
    // Only a sheet taken from a profile sends its outlines; for other sheets the size in the INI
    // file is what describes them. The border at index 0 goes first and without the test for open
    // outlines, which the contours after it do go through.
    if (c.chapaDePerfil) {
        const int32_t n = std::min<int32_t>(c.contornosChapaEmUso, static_cast<int32_t>(c.contornosChapa.size()));
        if (n > 0 && c.contornosChapa[0].elementosAtivos > 0) {
            Perfil borda = c.contornosChapa[0];
            borda.chave = nomeChapa;
            contornos.push_back(std::move(borda));
        }
        for (int32_t k = 1; k < n; ++k)
            if (!acrescentarContorno(contornos, c.contornosChapa[static_cast<size_t>(k)], nomeChapa)) return false;
    }
    const Documento& d = documentoAtual;
    const std::string& pc = palavraChave(kw::GRUPO_PC);
    for (int32_t k = 2; k <= escolha.tokensEmUso; ++k) {
        const Token& t = escolha.token(k);
        const std::string nome = maiusculas(t.nome);
        // The range is tested before the cast, because converting a double that does not fit an
        // int32_t is undefined. Values out of range become 0, which both numbered branches below
        // pass over.
        const int32_t n = t.valor >= 0 && t.valor < 1e9 ? static_cast<int32_t>(t.valor) : 0;
        if (nome == maiusculas(pc)) {
            if (n < 1 || n > d.numPecas() || n >= static_cast<int32_t>(d.tabelaPecas.size())) continue;
            const Peca& peca = d.tabelaPecas[static_cast<size_t>(n)];
            const std::vector<int32_t>& lista = peca.itens[listaPerfisPeca];
            // Items count from 1, so the last usable index is the list's size less one, whatever
            // numItens says.
            const int32_t quantos =
                std::min<int32_t>(peca.numItens[listaPerfisPeca], static_cast<int32_t>(lista.size()) - 1);
            for (int32_t i = 1; i <= quantos; ++i) {
                // The list may hold a profile's number with a minus sign; only its size picks the
                // profile.
                const int32_t numero = std::abs(lista[static_cast<size_t>(i)]);
                if (const Perfil* p = perfilDoNumero(numero))
                    if (!acrescentarContorno(contornos, *p, pf + std::to_string(numero))) return false;
            }
        } else if (nome == maiusculas(pf)) {
            const Perfil* p = perfilDoNumero(n);
            if (!p || p->elementosAtivos <= 0) continue;
            if (!acrescentarContorno(contornos, *p, pf + std::to_string(n))) return false;
        } else if (nome == "T") {
            // T takes every profile that perfilMostrado accepts; a single open one among them
            // stops the whole export.
            for (const auto [i, guardado] : std::as_const(d.tabelaPerfis).faixa(1, d.maiorNumeroPerfil)) {
                const Perfil* p = perfilDoNumero(i);
                if (p && perfilMostrado(*p) && !acrescentarContorno(contornos, *p, pf + std::to_string(i)))
                    return false;
            }
        }
    }

    int32_t n = static_cast<int32_t>(contornos.size());
    // The loop below works from the chave values after this call: an outline with an empty one is
    // passed over, and otherwise the names it holds, separated by commas, become the profile list
    // of one part.
    classificarContornosPeca(contornos, n, e.meiaMargemNesting);

    e.linhasPecasNesting.clear();
    // Numbers run on from the first free part, and the sheet uses one up as well: with 5 free, a
    // sheet handled first takes 5 and the part after it becomes 6.
    int32_t numeroPeca = obterPrimeiraPecaLivre();
    const std::string& sobra = palavraChave(kw::SOBRA);
    for (int32_t i = 0; i < n; ++i) {
        Perfil& contorno = contornos[static_cast<size_t>(i)];
        if (contorno.chave.empty()) continue;
        // The first name alone decides the layer; without a comma, find gives npos and the whole
        // text is taken.
        const std::string proprio = aparar(contorno.chave.substr(0, contorno.chave.find(',')));
        const std::string camada = proprio == nomeChapa ? sobra : pc + std::to_string(numeroPeca);
        // The same layer name goes into the DXF and into this line. It is the link by which the
        // import finds a part's profiles again, so the two must stay equal.
        e.linhasPecasNesting.push_back(camada + ", " + contorno.chave);
        ++numeroPeca;
        if (contorno.elementosAtivos <= 0) continue;
        Perfil cadeia;
        prepararPoligonosPeca(contorno, cadeia);
        // Vertices are written relative to this centre, so the drawing holds the shape of each
        // outline but not its place in the document.
        const Elemento centro = calcularCentroDoPerfil(contorno);
        texto += std::string("   0") + fimLinha + "POLYLINE" + fimLinha + " 8" + fimLinha + camada + fimLinha;
        const int32_t total = emUso(cadeia);
        bool primeiro = true;
        double xAnterior = 0, yAnterior = 0;
        const auto vertice = [&](const Elemento& v) {
            // The comparison is with the last vertex written, not the last one seen, so a run of
            // tiny steps still yields a vertex once it has moved far enough.
            if (!primeiro && std::hypot(v.x - xAnterior, v.y - yAnterior) <= distanciaVerticeRepetido) return;
            primeiro = false;
            xAnterior = v.x;
            yAnterior = v.y;
            texto += std::string(" 0") + fimLinha + "VERTEX" + fimLinha + " 10" + fimLinha +
                     formatarComprimento(v.x - centro.x, casasDxf) + fimLinha + " 20" + fimLinha +
                     formatarComprimento(v.y - centro.y, casasDxf) + fimLinha;
        };
        if (total > 0) {
            // Starting from the last point closes the outline: points A, B, C, D are written as D,
            // A, B, C, D. Where D and A coincide, the filter above drops A.
            vertice(cadeia.elementos[static_cast<size_t>(total - 1)]);
            for (int32_t k = 0; k < total; ++k) vertice(cadeia.elementos[static_cast<size_t>(k)]);
        }
        texto += std::string(" 0") + fimLinha + "SEQEND" + fimLinha;
    }
    texto += std::string("  0") + fimLinha + "ENDSEC" + fimLinha + "  0" + fimLinha + "EOF" + fimLinha;
    return true;
}

// Besides building the text, this refreshes the half margin and the origin in estadoNesting.
// Without a defined sheet only the general section is written and the origin keeps its former
// value.
std::string montarIniNesting() {
    EstadoNesting& e = estadoNesting;
    const EstadoCorte& c = estadoCorte;
    std::string texto = std::string("[Geral]") + fimLinha + "Medida=2" + fimLinha;
    e.meiaMargemNesting = c.margemColisao / 2;
    const double folga = c.chapaDePerfil ? 30 : -10;
    if (c.chapaDefinida != 0 && c.contornosChapa.size() > 1) {
        // The box is worked out on a copy, so the sheet's stored outline is not touched.
        Perfil contorno = c.contornosChapa[1];
        calcularCaixaPerfil(contorno);
        // An outline 2000 long gives (2000 - 10) / 10 = 199, or (2000 + 30) / 10 = 203 when the
        // sheet comes from a profile. Fractions are cut off before the doubling, so 199 becomes
        // 398.
        double comprimento = std::trunc((contorno.xMax - contorno.xMin + folga) / 10);
        if (preencherChapaAplicacao != 0) comprimento *= 2;
        const double largura = std::trunc((contorno.yMax - contorno.yMin + folga) / 10);
        texto += std::string("[Encaixe]") + fimLinha;
        texto += "Comprimento Mesa=" + formatarNumero(comprimento, "...0..") + fimLinha;
        texto += "Largura Mesa=" + formatarNumero(largura, "...0..") + fimLinha;
        // The import adds this corner to each position it reads, which brings the result back to
        // where the sheet lies in the document.
        e.origemXNesting = contorno.xMin;
        e.origemYNesting = contorno.yMin;
    }
    return texto;
}

bool gravarIniNesting() {
    const std::string arquivo = arquivoIniNesting();
    // The text is built before the file is written, so the values kept in estadoNesting change
    // even when the writing fails.
    if (!plataforma::gravarArquivoAtomico(arquivo, montarIniNesting())) {
        reportarErro(mensagemErroCriacao, arquivo, "", "", true);
        return false;
    }
    return true;
}

// Gives -1 when the file cannot be read, with nothing run; otherwise the number of placement lines
// handed to the interpreter, which can be 0.
int32_t importarResultadoNesting(const std::string& arquivo) {
    std::string conteudo;
    if (!plataforma::lerArquivoTexto(arquivo, conteudo)) return -1;
    const std::vector<std::string> linhas = plataforma::separarLinhas(conteudo);
    const EstadoNesting& e = estadoNesting;
    const EstadoCorte& c = estadoCorte;
    const bool deSobra = c.chapaDePerfil;
    // Progress sets the length of the lines run against the size of the file. It is only an
    // estimate, so executar holds posicao at total, and the cap keeps both within an int32_t.
    const int32_t total = static_cast<int32_t>(std::min<size_t>(conteudo.size(), 2000000000));
    int32_t posicao = 0;
    const auto executar = [&posicao, total](const std::string& instrucao) {
        executarLinha(instrucao, ModoLinha::gravar);
        posicao = std::min(total, posicao + static_cast<int32_t>(instrucao.size()));
        atualizarProgresso(posicao, total, false);
    };
    atualizarProgresso(0, total, false);
    executar(separadorNesting);

    // The parts of the export, each defined again under its number.
    struct PecaExportada {
        int32_t numero;
        std::string perfis;
    };
    std::vector<PecaExportada> pecas;
    const std::string& pc = palavraChave(kw::GRUPO_PC);
    // For a sheet taken from a profile the first stored line is left out, as the export puts the
    // sheet's outline at the head of its list.
    for (size_t k = deSobra ? 1 : 0; k < e.linhasPecasNesting.size(); ++k) {
        const std::string& linha = e.linhasPecasNesting[k];
        executar(linha);
        // Only the first comma separates the part from its profiles; the later ones belong to the
        // profile list, which is kept whole for the placement statement.
        const size_t virgula = linha.find(',');
        const std::string nome = linha.substr(0, virgula);
        const std::string perfis = virgula == std::string::npos ? "" : aparar(linha.substr(virgula + 1));
        pecas.push_back({numeroAposPrefixo(nome, pc), perfis});
    }
    // The first line of the result goes in as a comment. Without its control characters it cannot
    // break off and begin a second program line.
    const std::string contagem = linhas.empty() ? "" : semControles(linhas[0]);
    executar("'" + contagem + " " + aparar(obterMensagemGeral(mensagemPartesEncaixadas)));

    int32_t colocadas = 0;
    int32_t ignoradas = 0;
    std::string primeiraIgnorada;
    const double fator = parametrosSistema.fatorUnidade;
    for (size_t k = 1; k < linhas.size(); ++k) {
        atualizarProgresso(posicao, total, false);
        const std::string& linha = linhas[k];
        if (aparar(linha).empty()) continue;
        const std::vector<std::string> campos = camposDaLinha(linha);
        double x = 0, y = 0, angulo = 0;
        const auto ignorar = [&] {
            // Only the first ignored line is kept for the message, with its number counted from 1
            // as an editor shows it.
            if (ignoradas++ == 0) primeiraIgnorada = std::to_string(k + 1) + ": " + semControles(linha);
        };
        // A result line needs x, y, angle and part name in this order; further fields are not
        // looked at.
        if (campos.size() < 4 || !lerNumeroCampo(campos[0], x) || !lerNumeroCampo(campos[1], y) ||
            !lerNumeroCampo(campos[2], angulo)) {
            ignorar();
            continue;
        }
        const int32_t numero = numeroAposPrefixo(campos[3], pc);
        if (deSobra && numero <= 1) continue;
        // The statement names only profiles of a part this export wrote: the
        // file's own text never reaches a program line.
        const PecaExportada* peca = nullptr;
        // The test for a positive number matters because 0 stands for an unreadable name on both
        // sides, and two such names must not match.
        for (const PecaExportada& p : pecas)
            if (p.numero == numero && numero > 0) {
                peca = &p;
                break;
            }
        if (!peca || peca->perfis.empty()) {
            ignorar();
            continue;
        }
        x += e.origemXNesting;
        y += e.origemYNesting;
        // With an origin of 100 and a half margin of 5, a result of 250 becomes 350, and 345 on a
        // sheet taken from a profile.
        if (deSobra) {
            x -= e.meiaMargemNesting;
            y -= e.meiaMargemNesting;
        }
        const std::string tx = formatarNumero(x, "...3..");
        const std::string ty = formatarNumero(y, "...3..");
        // Inside the sheet's own outline and not on it, where the statement
        // will read the point.
        if (c.contornosChapa.size() < 2 || c.contornosChapa[1].elementosAtivos <= 0) continue;
        // The point is read back from the rounded text, not from x and y, so rounding cannot carry
        // a position that passed this test onto the outline. The factor applies here alone; the
        // statement keeps the unscaled text.
        Elemento ponto = criarPontoXY(std::strtod(tx.c_str(), nullptr) * fator,
                                      std::strtod(ty.c_str(), nullptr) * fator);
        bool noContorno = false;
        double distancia = 0;
        const bool dentro = calcularLadoPontoPerfil(ponto, c.contornosChapa[1], noContorno, 0, distancia);
        // A position outside the sheet or on its outline is dropped without a message and is not
        // counted in ignoradas.
        if (!dentro || noContorno) continue;
        // The last placement number is read again for each line, because running the previous
        // statement can have changed it.
        const std::string instrucao = palavraChave(kw::APL) + std::to_string(documentoAtual.ultimoNumeroAplicacao + 1) +
                                      ", (" + tx + "," + ty + "), A" + formatarNumero(angulo, "...3..") + ", " +
                                      peca->perfis;
        executar(instrucao);
        ++colocadas;
    }

    // The closing statement sets the view to the sheet: a box from 0 to 3000 in x gives centre
    // 1500 and width 3000. It runs after the placements, so they are already in the document.
    const Perfil& chapa = c.perfilChapa;
    std::string mostrar = palavraChave(kw::DES);
    for (kw::Celula celula : {kw::ELEM_P, kw::ELEM_L, kw::ELEM_C, kw::ELEM_PF, kw::ELEM_CONJ, kw::ELEM_PAG})
        mostrar += ", " + palavraChave(celula);
    mostrar += ", " + palavraChave(kw::ZOOM_XC) + formatarNumero((chapa.xMin + chapa.xMax) / 2, "...3..");
    mostrar += ", " + palavraChave(kw::ZOOM_YC) + formatarNumero((chapa.yMin + chapa.yMax) / 2, "...3..");
    mostrar += ", " + palavraChave(kw::ZOOM_LARG) + formatarNumero(chapa.xMax - chapa.xMin, "...3..");
    executar(mostrar);
    executar(separadorNesting);
    atualizarProgresso(0, 0, false);
    // One message covers all the ignored lines and comes after the rest has run, so a bad line
    // does not hold back the good ones.
    if (ignoradas > 0)
        reportarErro(mensagemLinhasIgnoradas, std::to_string(ignoradas), primeiraIgnorada, "", true);
    return colocadas;
}
