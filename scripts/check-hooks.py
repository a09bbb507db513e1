#!/usr/bin/env python3
"""Checks that every hook and every dispatch entry is set by the program itself.

A hook is a function object a lower floor declares for a higher one to set
(`extern std::function<...> name;` at namespace scope of a header, the
`servicos...` namespaces and the few outside that convention); a dispatch entry
is a row of the statement table that a statement family answers (written
`registrada(kw::CELL` where the table is built; named `kw::CELL`), or the
table's handler of every other first word (`outrasPalavras`, where a header
declares `registrarOutrasPalavras`). One that no source of the program sets
leaves its statement or service dead while tests, which may set it themselves,
stay green: so every one must be set by the program's own sources (tests may
replace it, never be its only setter). Hooks are connected only in the wiring
folder, one file per subsystem; assignments are found by the hook's full name,
through namespace aliases, `using` declarations and directives, and inside its
own namespace. Table entries are registered (`registrarInstrucao(kw::CELL, h)`,
`registrarOutrasPalavras(h)`, an empty handler being no registration) by the
statement families on their own floors (statements/, windows/), never by the
wiring, which only calls the families' registrations; a registration of a cell
that keys no such row fails too.

The entries whose statements are not built yet are listed in
scripts/hooks-not-built.txt, one a line: "name | sample statement | phrase".
Each must be declared, set nowhere in the program, and named (by its phrase)
in README's list of what the system does not do yet; an entry of that list
that the program sets fails too, so that the list cannot go stale.

Usage: check-hooks.py [ROOT]   (ROOT defaults to the folder above this script)
       check-hooks.py --gerar FILE.cpp [ROOT]   writes the table a test of the
       started program reads: each hook, whether it holds a function
Exit status 0 when sound, 1 on a finding (each named on its own line), 2 when
the tree cannot be read.
"""
import os
import re
import sys

sys.dont_write_bytecode = True
from fonte_cpp import sem_comentarios  # noqa: E402

# Top folders that are not the program.
FORA_DO_PROGRAMA = {"tests", "bench", "scripts", "build", "examples", "recursos"}
EXTENSOES = (".h", ".cpp", ".inc")
# The statement table: its rows a family answers, the routines that register
# into it, the name of the entry for the words no row names, and the floors
# whose families register.
LINHA_REGISTRADA = re.compile(r"(\b\w+\s+)?\bregistrada\s*\(\s*kw\s*::\s*(\w+)")
REGISTRO = re.compile(r"(\b\w+\s+)?\bregistrarInstrucao\s*\(\s*kw\s*::\s*(\w+)\s*,\s*")
REGISTRO_OUTRAS = re.compile(r"(\b\w+\s+)?\bregistrarOutrasPalavras\s*\(\s*")
DECLARACAO_REGISTRO = re.compile(r"\bbool\s+registrarInstrucao\s*\(")
DECLARACAO_OUTRAS = re.compile(r"\bvoid\s+registrarOutrasPalavras\s*\(")
ENTRADA_OUTRAS = "outrasPalavras"
PASTAS_FAMILIAS = ("statements/", "windows/")
# An empty handler handed to a registration: no connection.
HANDLER_VAZIO = re.compile(r"(?:nullptr|\{\s*\}|ManipuladorInstrucao\s*(?:\{\s*\}|\(\s*\)))\s*\)")
LISTA_NAO_CONSTRUIDOS = os.path.join("scripts", "hooks-not-built.txt")
SECAO_README = "## What the system does not do yet"
PASTA_LIGACOES = "wiring"


def fontes(raiz, pastas):
    for pasta in pastas:
        for base, subpastas, arquivos in os.walk(os.path.join(raiz, pasta)):
            subpastas[:] = sorted(d for d in subpastas if not d.startswith("."))
            for nome in sorted(arquivos):
                if nome.endswith(EXTENSOES):
                    caminho = os.path.join(base, nome)
                    yield os.path.relpath(caminho, raiz)


def pastas_do_programa(raiz):
    return sorted(d for d in os.listdir(raiz)
                  if os.path.isdir(os.path.join(raiz, d)) and not d.startswith(".")
                  and d not in FORA_DO_PROGRAMA and not d.startswith(("build-", "cmake-build-")))


TOKEN = re.compile(r"[A-Za-z_]\w*|::|->|==|!=|<=|>=|[{}();=,.&*<>\[\]]|\S")


class Escopo:
    """Walks the tokens of a source keeping the namespace stack: each open
    brace is a named namespace, an anonymous one or another block."""

    def __init__(self):
        self.pilha = []
        self.pendente = None  # the namespace whose brace comes next

    def namespace(self, toks, i):
        """At the word `namespace` (token i): a named or anonymous namespace
        opening is pushed (namespace A { / namespace A::B { / namespace {);
        an alias (namespace A = B;) is passed over. The next token to read."""
        j, nomes = i + 1, []
        while j < len(toks) and toks[j][0] not in ("{", "=", ";"):
            if toks[j][0] != "::":
                nomes.append(toks[j][0])
            j += 1
        if j < len(toks) and toks[j][0] == "{":
            self.pilha.append("::".join(nomes))
        return j + 1

    def namespaces(self):
        """The enclosing named namespaces, or None inside any other block."""
        if any(p is None for p in self.pilha):
            return None
        return [p for p in self.pilha if p]


def tokens_com_linhas(texto):
    """(token, line, offset) of every token."""
    linha = 1
    pos = 0
    for m in TOKEN.finditer(texto):
        linha += texto.count("\n", pos, m.start())
        pos = m.start()
        yield m.group(), linha, pos


def estruturas_de_ganchos(raiz, arquivos, aliases_tipo):
    """The records of hooks: each struct a header defines with function
    objects among its members -> those members' names."""
    estruturas = {}
    for arquivo in arquivos:
        if not arquivo.endswith(".h"):
            continue
        toks = [t for t, _, _ in tokens_com_linhas(sem_comentarios(ler(raiz, arquivo)))]
        i = 0
        while i + 2 < len(toks):
            if toks[i] == "struct" and re.match(r"[A-Za-z_]\w*$", toks[i + 1]) and toks[i + 2] == "{":
                nome, j, profundidade, declaracao, membros = toks[i + 1], i + 3, 1, [], []
                while j < len(toks) and profundidade:
                    t = toks[j]
                    if t in ("{", "("):
                        profundidade += 1
                    elif t in ("}", ")"):
                        profundidade -= 1
                        if profundidade == 1 and t == "}":
                            declaracao = []  # a member function's body ends
                    elif profundidade == 1 and t == ";":
                        tipo = declaracao[:-1]
                        if declaracao and re.match(r"[A-Za-z_]\w*$", declaracao[-1]) and (
                                ("function" in tipo and "std" in tipo) or any(a in tipo for a in aliases_tipo)):
                            membros.append(declaracao[-1])
                        declaracao = []
                    elif profundidade == 1:
                        declaracao.append(t)
                    j += 1
                if membros:
                    estruturas[nome] = membros
                i = j
                continue
            i += 1
    return estruturas


def declaracoes(raiz, arquivos, aliases_tipo, estruturas=None):
    """The hooks (qualified name -> where declared). A global record of hooks
    (`extern Record name;` of a record that holds function objects) gives one
    hook per member, named `name.member`."""
    estruturas = estruturas or {}
    ganchos = {}
    for arquivo in arquivos:
        if not arquivo.endswith(".h"):
            continue
        texto = sem_comentarios(ler(raiz, arquivo))
        toks = list(tokens_com_linhas(texto))
        escopo = Escopo()
        i = 0
        while i < len(toks):
            t, linha, _ = toks[i]
            if t == "namespace":
                i = escopo.namespace(toks, i)
                continue
            if t == "{":
                escopo.pilha.append(None)
            elif t == "}":
                if escopo.pilha:
                    escopo.pilha.pop()
            elif t == "extern" and escopo.namespaces() is not None:
                # extern TYPE NAME ;   (TYPE a std::function or an alias of one)
                j = i + 1
                while j < len(toks) and toks[j][0] != ";":
                    j += 1
                declaracao = [x[0] for x in toks[i + 1:j]]
                if len(declaracao) == 2 and declaracao[0] in estruturas and re.match(r"[A-Za-z_]\w*$", declaracao[1]):
                    base = "::".join(escopo.namespaces() + [declaracao[1]])
                    for membro in estruturas[declaracao[0]]:
                        ganchos[base + "." + membro] = f"{arquivo}:{linha}"
                elif len(declaracao) >= 2 and "(" not in declaracao[-1:]:
                    nome = declaracao[-1]
                    tipo = declaracao[:-1]
                    e_funcao = ("function" in tipo and "std" in tipo) or any(a in tipo for a in aliases_tipo)
                    if e_funcao and re.match(r"[A-Za-z_]\w*$", nome) and "(" not in tipo[:1]:
                        qualificado = "::".join(escopo.namespaces() + [nome])
                        ganchos[qualificado] = f"{arquivo}:{linha}"
                i = j
            i += 1
    return ganchos


def linha_de(texto, posicao):
    return texto.count("\n", 0, posicao) + 1


def entradas_da_tabela(raiz, arquivos):
    """The statement table's entries a family answers (`kw::CELL` -> where its
    row is written; `outrasPalavras` -> where its registration is declared) and
    the header that declares the registration, or None."""
    entradas, cabecalho = {}, None
    for arquivo in arquivos:
        texto = sem_comentarios(ler(raiz, arquivo))
        for m in LINHA_REGISTRADA.finditer(texto):
            if m.group(1):
                continue  # "Row registrada(kw::Celula key, ...)" declares the row builder
            entradas.setdefault("kw::" + m.group(2), f"{arquivo}:{linha_de(texto, m.start())}")
        if arquivo.endswith(".h"):
            if DECLARACAO_REGISTRO.search(texto):
                cabecalho = arquivo
            m = DECLARACAO_OUTRAS.search(texto)
            if m:
                entradas.setdefault(ENTRADA_OUTRAS, f"{arquivo}:{linha_de(texto, m.start())}")
    return entradas, cabecalho


def registros_na_tabela(raiz, arquivos):
    """For each table entry, the places that register a handler for it (an
    empty handler is no registration; a declaration or definition of the
    registering routine is none either)."""
    achados = {}
    for arquivo in arquivos:
        texto = sem_comentarios(ler(raiz, arquivo))
        for expressao, nome in ((REGISTRO, None), (REGISTRO_OUTRAS, ENTRADA_OUTRAS)):
            for m in expressao.finditer(texto):
                if m.group(1) and m.group(1).strip() not in ("return", "else", "do"):
                    continue  # "bool registrarInstrucao(" declares; it registers nothing
                if HANDLER_VAZIO.match(texto, m.end()):
                    continue
                alvo = nome or "kw::" + m.group(2)
                achados.setdefault(alvo, []).append(f"{arquivo}:{linha_de(texto, m.start())}")
    return achados


def aliases_de_tipo(raiz, arquivos):
    """Type names declared as `using X = std::function<...>`."""
    nomes = set()
    for arquivo in arquivos:
        for m in re.finditer(r"\busing\s+(\w+)\s*=\s*std\s*::\s*function\b", sem_comentarios(ler(raiz, arquivo))):
            nomes.add(m.group(1))
    return nomes


def ler(raiz, arquivo):
    with open(os.path.join(raiz, arquivo), encoding="utf-8", errors="replace") as f:
        return f.read()


def sem_resets(texto):
    """The source with the bodies of the reset functions (`desligarTodos`)
    blanked: what they assign is a hook's unconnected state, no connection."""
    saida, i = [], 0
    for m in re.finditer(r"\bvoid\s+desligarTodos\s*\(\s*\)\s*\{", texto):
        if m.start() < i:
            continue
        j, profundidade = m.end(), 1
        while j < len(texto) and profundidade:
            profundidade += {"{": 1, "}": -1}.get(texto[j], 0)
            j += 1
        saida.append(texto[i:m.end()])
        saida.append(re.sub(r"[^\n]", " ", texto[m.end():j - 1]))
        i = j - 1
    saida.append(texto[i:])
    return "".join(saida)


NULO = re.compile(r"\s*(?:nullptr|\{\s*\}|[\w:]+(?:<[^;]*>)?\s*(?:\{\s*\}|\(\s*\)))\s*;")


def atribuicoes(raiz, arquivos, ganchos):
    """For each hook, the places that give it a value (an empty value, as a
    reset gives, is no connection)."""
    globais = {g.split("::")[-1]: g for g in ganchos if "::" not in g}
    # The global records of hooks by their plain name: name -> qualified name.
    registros = {}
    for g in ganchos:
        if "." in g:
            base = g.split(".")[0]
            registros[base.split("::")[-1]] = base
    por_nome = {}
    for g in ganchos:
        por_nome.setdefault(g.split("::")[-1], []).append(g)
    achados = {}

    def anotar(alvo, arquivo, linha):
        achados.setdefault(alvo, []).append(f"{arquivo}:{linha}")

    for arquivo in arquivos:
        texto = sem_resets(sem_comentarios(ler(raiz, arquivo)))
        aliases = {m.group(1): re.sub(r"\s+", "", m.group(2)).lstrip(":")
                   for m in re.finditer(r"\bnamespace\s+(\w+)\s*=\s*((?:\s*::\s*)?\w+(?:\s*::\s*\w+)*)\s*;", texto)}
        diretivas = [re.sub(r"\s+", "", m.group(1)).lstrip(":")
                     for m in re.finditer(r"\busing\s+namespace\s+((?:\s*::\s*)?\w+(?:\s*::\s*\w+)*)\s*;", texto)]
        usados = {}
        for m in re.finditer(r"\busing\s+((?:\s*::\s*)?\w+(?:\s*::\s*\w+)+)\s*;", texto):
            q = re.sub(r"\s+", "", m.group(1)).lstrip(":")
            usados[q.split("::")[-1]] = q
        def resolver(qualificado):
            partes = qualificado.split("::")
            vistos = 0
            while partes[0] in aliases and vistos < 8:
                partes = aliases[partes[0]].split("::") + partes[1:]
                vistos += 1
            return "::".join(partes)

        toks = list(tokens_com_linhas(texto))
        escopo = Escopo()
        i = 0
        while i < len(toks):
            t, linha, _ = toks[i]
            if t == "namespace":
                i = escopo.namespace(toks, i)
                continue
            if t == "{":
                escopo.pilha.append(False)  # a block: still inside the namespaces around it
            elif t == "}":
                if escopo.pilha:
                    escopo.pilha.pop()
            elif t == "=" and i > 0:
                # The name before '=': A::B::c, obj.c or a plain c.
                j = i - 1
                partes = [toks[j][0]]
                while j >= 2 and toks[j - 1][0] == "::" and re.match(r"\w+$", toks[j - 2][0]):
                    partes.insert(0, toks[j - 2][0])
                    j -= 2
                if not re.match(r"[A-Za-z_]\w*$", partes[-1]):
                    i += 1
                    continue
                anterior = toks[j - 1][0] if j >= 1 else ""
                resto = texto[toks[i][2] + 1:toks[i][2] + 200]
                if NULO.match(resto):
                    i += 1
                    continue
                if anterior == "." and j >= 2 and toks[j - 2][0] in registros and len(partes) == 1:
                    alvo = registros[toks[j - 2][0]] + "." + partes[0]
                    if alvo in ganchos:
                        anotar(alvo, arquivo, linha)
                elif anterior in (".", "->"):
                    pass
                elif anterior == "::" and j >= 1:
                    # ::name, a global
                    if len(partes) == 1 and partes[0] in globais:
                        anotar(globais[partes[0]], arquivo, linha)
                elif re.match(r"[A-Za-z_]\w*$", anterior) and anterior not in ("return", "else", "do"):
                    pass  # a declaration: "Type name = ..." defines, it does not connect
                elif anterior in (">", "*", "&"):
                    pass  # the same after a template, pointer or reference type
                elif len(partes) > 1:
                    q = resolver("::".join(partes))
                    candidatos = [q] + ["::".join(ns + [q]) for ns in _prefixos(escopo.pilha)]
                    for c in candidatos:
                        if c in ganchos:
                            anotar(c, arquivo, linha)
                            break
                else:
                    nome = partes[0]
                    candidatos = []
                    if nome in usados:
                        candidatos.append(resolver(usados[nome]))
                    for d in diretivas:
                        candidatos.append(resolver(d) + "::" + nome)
                    for ns in _prefixos(escopo.pilha):
                        candidatos.append("::".join(ns + [nome]))
                    candidatos.append(nome)
                    for c in candidatos:
                        if c in ganchos:
                            anotar(c, arquivo, linha)
                            break
            i += 1
    return achados


def _prefixos(pilha):
    """The enclosing namespace paths, innermost first."""
    nomes = [p for p in pilha if p]
    partes = []
    for n in nomes:
        partes.extend(n.split("::"))
    return [partes[:k] for k in range(len(partes), 0, -1)]


def ler_nao_construidos(raiz):
    caminho = os.path.join(raiz, LISTA_NAO_CONSTRUIDOS)
    lista = []
    if not os.path.exists(caminho):
        return lista, []
    erros = []
    with open(caminho, encoding="utf-8") as f:
        for numero, linha in enumerate(f, 1):
            linha = linha.split("#", 1)[0].strip()
            if not linha:
                continue
            campos = [c.strip() for c in linha.split("|")]
            if len(campos) != 3 or not all(campos):
                erros.append(f"{LISTA_NAO_CONSTRUIDOS}:{numero}: wants \"name | sample statement | README phrase\"")
                continue
            lista.append((campos[0], campos[2], numero))
    return lista, erros


def secao_readme(raiz):
    try:
        texto = ler(raiz, "README.md")
    except OSError:
        return ""
    inicio = texto.find(SECAO_README)
    if inicio < 0:
        return ""
    fim = texto.find("\n## ", inicio + len(SECAO_README))
    return re.sub(r"\s+", " ", texto[inicio:fim if fim >= 0 else len(texto)])


def verificar(raiz):
    pastas = pastas_do_programa(raiz)
    if not pastas:
        print(f"check-hooks: no source folders under {raiz}")
        return 2
    programa = list(fontes(raiz, pastas))
    testes = list(fontes(raiz, [p for p in ("tests", "bench") if os.path.isdir(os.path.join(raiz, p))]))
    tipos = aliases_de_tipo(raiz, programa)
    ganchos = declaracoes(raiz, programa, tipos, estruturas_de_ganchos(raiz, programa, tipos))
    entradas, _ = entradas_da_tabela(raiz, programa)
    if not entradas:
        print("check-hooks: no statement table found")
        return 2
    todos = dict(ganchos)
    todos.update(entradas)
    no_programa = atribuicoes(raiz, programa, ganchos)
    nos_testes = atribuicoes(raiz, testes, ganchos)
    registros_programa = registros_na_tabela(raiz, programa)
    for alvo, onde in registros_programa.items():
        no_programa.setdefault(alvo, []).extend(onde)
    for alvo, onde in registros_na_tabela(raiz, testes).items():
        nos_testes.setdefault(alvo, []).extend(onde)

    lista, falhas = ler_nao_construidos(raiz)
    readme = secao_readme(raiz)
    pendentes = {}
    for nome, frase, numero in lista:
        alvo = nome
        if alvo not in todos:
            falhas.append(f"{LISTA_NAO_CONSTRUIDOS}:{numero}: {nome} is no hook or dispatch entry")
            continue
        if alvo in no_programa:
            falhas.append(f"{LISTA_NAO_CONSTRUIDOS}:{numero}: {nome} is set by the program "
                          f"({', '.join(no_programa[alvo])}): take it off the list of what is not built")
        if re.sub(r"\s+", " ", frase) not in readme:
            falhas.append(f"{LISTA_NAO_CONSTRUIDOS}:{numero}: {nome}: README's \"does not do\" list does not say "
                          f"\"{frase}\"")
        pendentes[alvo] = numero

    # A statement family registers its own handlers, on its own floor; the
    # wiring only calls the families' registrations.
    for alvo in sorted(registros_programa):
        if alvo not in entradas:
            onde = registros_programa[alvo][0]
            falhas.append(f"{onde}: {alvo} keys no row of the statement table that a family answers")
            continue
        fora = [onde for onde in registros_programa[alvo] if not onde.startswith(PASTAS_FAMILIAS)]
        if fora:
            falhas.append(f"{todos[alvo]}: {alvo} is registered outside the statement families "
                          f"({', '.join(fora[:3])}): register it in its family's registration routine")
    # The connections live in the wiring, the one floor that knows every
    # other; an owner connecting itself hides who answers whom.
    for alvo in sorted(ganchos):
        # A record of hooks is the other end of an object of its own floor,
        # which fills it where it is built (the command tables and the main
        # window): only its being set by the program counts.
        if "." in alvo:
            continue
        fora = [onde for onde in no_programa.get(alvo, []) if not onde.startswith(PASTA_LIGACOES + "/")]
        if fora:
            falhas.append(f"{todos[alvo]}: {alvo} is set outside {PASTA_LIGACOES}/ ({', '.join(fora[:3])}): "
                          f"connect it in {PASTA_LIGACOES}/, in the file of its subsystem")
    for alvo in sorted(todos):
        if alvo in no_programa or alvo in pendentes:
            continue
        if alvo in nos_testes:
            falhas.append(f"{todos[alvo]}: {alvo} is set only by tests ({', '.join(nos_testes[alvo][:3])}): "
                          "connect it in the program or remove it")
        else:
            falhas.append(f"{todos[alvo]}: {alvo} is set by no code of the program: connect it or remove it")
    for f in falhas:
        print(f)
    if falhas:
        print(f"{len(falhas)} hook(s) or dispatch entries not connected")
        return 1
    print(f"check-hooks: {len(todos)} hooks and dispatch entries, {len(pendentes)} not built yet")
    return 0


def gerar_prova(raiz, destino):
    """Writes a C++ source that tells, for every hook and table entry,
    whether it holds a function now (`estadoDosGanchos`), and whether it is
    on the list of what is not built: a test starts the real program and
    reads it, so a wiring routine that is never called shows."""
    pastas = pastas_do_programa(raiz)
    programa = list(fontes(raiz, pastas))
    tipos = aliases_de_tipo(raiz, programa)
    ganchos = declaracoes(raiz, programa, tipos, estruturas_de_ganchos(raiz, programa, tipos))
    entradas, cabecalho_tabela = entradas_da_tabela(raiz, programa)
    lista, _ = ler_nao_construidos(raiz)
    nao_construidos = {nome for nome, _, _ in lista}
    cabecalhos = sorted({onde.split(":")[0] for onde in ganchos.values()} | ({cabecalho_tabela} if cabecalho_tabela else set()))
    linhas = ["// Written by scripts/check-hooks.py --gerar: every hook and statement table entry of",
              "// the program, read where it lives.",
              "#include <string>",
              "#include <tuple>",
              "#include <vector>"]
    linhas += [f'#include "{c}"' for c in cabecalhos]
    linhas += ["",
               "// (name, holds a function, listed as not built yet)",
               "std::vector<std::tuple<std::string, bool, bool>> estadoDosGanchos() {",
               "    return {"]
    for nome in sorted(ganchos):
        expressao = "::" + nome
        linhas.append(f'        {{"{nome}", static_cast<bool>({expressao}), {str(nome in nao_construidos).lower()}}},')
    for nome in sorted(entradas):
        expressao = "::manipuladorDasOutrasPalavras()" if nome == ENTRADA_OUTRAS else f"::manipuladorRegistrado({nome})"
        linhas.append(f'        {{"{nome}", static_cast<bool>({expressao}), {str(nome in nao_construidos).lower()}}},')
    linhas += ["    };", "}", ""]
    novo = "\n".join(linhas)
    # Written only when it changes, so that the test is not built again for nothing.
    if not os.path.exists(destino) or open(destino, encoding="utf-8").read() != novo:
        with open(destino, "w", encoding="utf-8") as f:
            f.write(novo)
    return 0


if __name__ == "__main__":
    argumentos = sys.argv[1:]
    if argumentos[:1] == ["--gerar"] and len(argumentos) >= 2:
        raiz = argumentos[2] if len(argumentos) > 2 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
        sys.exit(gerar_prova(os.path.abspath(raiz), argumentos[1]))
    raiz = argumentos[0] if argumentos else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    sys.exit(verificar(os.path.abspath(raiz)))
