#!/usr/bin/env python3
# A standard shape written with a negative profile number stores no profile:
# its elements are written as point, line and arc statements. Each shape is
# stored once as a profile (its elements listed by the driver) and written
# once under PF-1 (the lines and arcs of the tables); both must enclose the
# same area and run the same length, measured here with this script's own
# geometry, and the negative numbers must leave no profile. A few shapes are checked
# against their formulas too. (PF-1 of a text shape shows its preview: the
# text is written under PF-2.)
#   formas_negativas_kvc_run.py KVC_RUN
import math
import subprocess
import sys
import tempfile
from pathlib import Path

BASE = ("P1 = X0, Y0\r\nP2 = X40, Y10\r\nP3 = X80, Y0\r\nP4 = X120, Y30\r\n"
        "C1 = X0, Y0, R10\r\nPF2, CIR, D40, X0, Y0\r\n")

# (shape after "PFn, ", area by formula or None, length by formula or None)
FORMAS = [
    ("PFRET, B50, H30, P1", 1500, 160),
    ("RET, B100, H50, A30, X0, Y0, CH5", None, None),
    ("CIR, D20, X5, Y5", 100 * math.pi, 20 * math.pi),
    ("SLOT, B30, D10, A0, P1", 30 * 10 + 25 * math.pi, 60 + 10 * math.pi),
    ("ELIP, B100, H50, A0", None, None),
    ("POLIG, D100, NL6, P1, A0", None, None),
    ("POLIG, D100, NL6, P1, A0, R2", None, None),
    ("SPI, IR10, RF50, AI0, AF720, IA10, P1", None, None),
    ("TSINT, IR20, RF35, AI0, AF180, IA5, P1", None, None),
    ("CHIAVETA, D40, B5, H10, RE2, A0, P1", None, None),
    ("MEZZALUNA, D40, B30, A0, P1", None, None),
    ("SECTOR, D40, B20, R3, A0, P1", None, None),
    ("CIRSLOT, R50, D10, AB90, A0, P1", None, None),
    ("PFI, B100, H200, LB10, LH15, RE2, RI5, P1", None, None),
    ("PFT, B100, H80, LB10, LH12, RE2, RI5, P1", None, None),
    ("PFL, B100, H200, LB10, LH15, RE3, RI6, A30, P1", None, None),
    ("PARABOLA, B100, H50, NL4", None, None),
    ("CAME, PF2, IR50, AI0, AF180, P1", None, None),
    ("POLIARC, P1, P2, P3, P4, TI0.05", None, None),
    ("TCC, P1, P2, P3, P4", None, None),
    ("SPLINE, P1, P2, P3, P4", None, None),
    ("POLILINE, P1, P2, P3, P4", None, None),
    ("POL, P1, P2, P3, P4", None, None),
    ("REP, PF2, RP3, DX50", None, None),
    ('PFTXT, "I", TH20, BH5, FN"DejaVu Sans"', None, None),
    # A whole circle in an element list: written as two halves, its ends
    # being one point.
    ("C1", 100 * math.pi, 20 * math.pi),
]


def executar(kvc_run, pasta, texto):
    programa = pasta / "forma.kvc"
    programa.write_bytes(texto.encode("latin-1"))
    r = subprocess.run([kvc_run, str(programa)], capture_output=True, timeout=120)
    return r.returncode, r.stdout.decode("utf-8", "replace")


def varredura(inicio, fim, raio):
    # The signed sweep from angle `inicio` to `fim` the way the radius turns;
    # ends that meet make the whole circle.
    volta = 2 * math.pi
    d = (fim - inicio) % volta if raio > 0 else -((inicio - fim) % volta)
    if abs(d) < 1e-9:
        d = volta if raio > 0 else -volta
    return d


def medir_arco(cx, cy, r, a, phi):
    # Green's integral (x dy - y dx) / 2 along the arc, and its length.
    R = abs(r)
    b = a + phi
    area = (R * R * phi + cx * R * (math.sin(b) - math.sin(a)) - cy * R * (math.cos(b) - math.cos(a))) / 2
    return area, R * abs(phi)


def medir_reta(x1, y1, x2, y2):
    return (x1 * y2 - x2 * y1) / 2, math.hypot(x2 - x1, y2 - y1)


def numeros(palavras, chave, quantos):
    i = palavras.index(chave)
    return [float(v) for v in palavras[i + 1:i + 1 + quantos]]


def medir_perfis(saida):
    # Each profile the driver lists, its elements measured in their
    # direction of travel: {name: [area, length]}.
    medidas, atual = {}, None
    for linha in saida.splitlines():
        palavras = linha.split()
        if not linha.startswith(" "):
            atual = palavras[0] if len(palavras) > 1 and palavras[0].startswith("PF") and palavras[1] == "name" else None
            if atual:
                medidas[atual] = [0.0, 0.0]
            continue
        if atual is None:
            continue
        if " line from " in linha:
            x1, y1 = numeros(palavras, "from", 2)
            x2, y2 = numeros(palavras, "to", 2)
            a, c = medir_reta(x1, y1, x2, y2)
        elif " arc centre " in linha:
            cx, cy = numeros(palavras, "centre", 2)
            (r,) = numeros(palavras, "r", 1)
            x1, y1 = numeros(palavras, "from", 2)
            x2, y2 = numeros(palavras, "to", 2)
            ini, fim = math.atan2(y1 - cy, x1 - cx), math.atan2(y2 - cy, x2 - cx)
            a, c = medir_arco(cx, cy, r, ini, varredura(ini, fim, r))
        else:
            continue
        medidas[atual][0] += a
        medidas[atual][1] += c
    return medidas


def medir_elementos(saida, numero_linha):
    # The lines and arcs the shape's line wrote (a shape may also keep
    # construction geometry of its own, stored under no line): a line is its
    # direction (sin, cos), its signed distance from the origin and the
    # positions of its ends along it.
    area = comprimento = 0.0
    for linha in saida.splitlines():
        palavras = linha.split()
        if " line " not in linha or palavras[palavras.index("line") + 1] != str(numero_linha):
            continue
        if palavras[0].startswith("L") and " sin " in linha:
            (s,) = numeros(palavras, "sin", 1)
            (c,) = numeros(palavras, "cos", 1)
            (d,) = numeros(palavras, "dist", 1)
            (t1,) = numeros(palavras, "start", 1)
            (t2,) = numeros(palavras, "end", 1)
            ponto = lambda t: (t * c + d * s, t * s - d * c)
            a, comp = medir_reta(*ponto(t1), *ponto(t2))
            area, comprimento = area + a, comprimento + comp
        elif palavras[0].startswith("C") and " r " in linha and palavras[0][1:].isdigit():
            cx, cy = numeros(palavras, "x", 1)[0], numeros(palavras, "y", 1)[0]
            (r,) = numeros(palavras, "r", 1)
            (ini,) = numeros(palavras, "start", 1)
            (fim,) = numeros(palavras, "end", 1)
            a, comp = medir_arco(cx, cy, r, ini, varredura(ini, fim, r))
            area, comprimento = area + a, comprimento + comp
    return area, comprimento


def perto(a, b, tolerancia):
    return abs(a - b) <= tolerancia * max(1.0, abs(b))


def main():
    # Two runs: every shape stored under a number of its own, then every
    # shape under a negative number, each line's elements told apart by the
    # line that wrote them.
    kvc_run = str(Path(sys.argv[1]).resolve())
    falhas = []
    primeira = BASE.count("\n") + 1
    com_perfis = BASE + "".join(f"PF{10 + k}, {forma}\r\n" for k, (forma, _, _) in enumerate(FORMAS))
    negativos = BASE + "".join(("PF-2, " if forma.startswith("PFTXT") else "PF-1, ") + forma + "\r\n"
                               for forma, _, _ in FORMAS)
    with tempfile.TemporaryDirectory(prefix="formas-negativas-") as temporaria:
        pasta = Path(temporaria)
        rc0, base = executar(kvc_run, pasta, BASE)
        rc1, saida1 = executar(kvc_run, pasta, com_perfis)
        rc2, saida2 = executar(kvc_run, pasta, negativos)
        for rc, saida, nome in ((rc0, base, "the base"), (rc1, saida1, "the shapes"), (rc2, saida2, "the negatives")):
            if rc != 0 or "RESULT 0" not in saida:
                relato = [l for l in saida.splitlines() if l.startswith(("RESULT", "FAILED", "BOX"))]
                print(f"{nome}: exit {rc}: {relato[:3]}")
                return 1
        perfis_base = medir_perfis(base)
        perfis = medir_perfis(saida1)
        if set(medir_perfis(saida2)) != set(perfis_base):
            falhas.append(f"profiles stored under negative numbers: {sorted(set(medir_perfis(saida2)) - set(perfis_base))}")
        # The text numbers its outlines from the first free profile.
        numerados = {f"PF{10 + k}" for k in range(len(FORMAS))}
        texto = [m for n, m in perfis.items() if n not in numerados and n not in perfis_base]
        for k, (forma, area_formula, comp_formula) in enumerate(FORMAS):
            if forma.startswith("PFTXT") and texto:
                perfis[f"PF{10 + k}"] = [sum(m[0] for m in texto), sum(m[1] for m in texto)]
            if f"PF{10 + k}" not in perfis:
                falhas.append(f"PF{10 + k}, {forma}: no profile stored")
                continue
            area, comp = perfis[f"PF{10 + k}"]
            area = abs(area)
            area_escrita, comp_escrito = medir_elementos(saida2, primeira + k)
            area_escrita = abs(area_escrita)
            # Points written to six decimals, and ends within 0.01 of the one
            # before taken as it: the elements follow the shape that closely.
            if comp <= 0 or not perto(area_escrita, area, 1e-3) or not perto(comp_escrito, comp, 1e-3):
                falhas.append(f"PF-1, {forma}: elements written enclose {area_escrita:.6f} over {comp_escrito:.6f},"
                              f" the profile {area:.6f} over {comp:.6f}")
            if area_formula is not None and not (perto(area, area_formula, 1e-6) and perto(comp, comp_formula, 1e-6)):
                falhas.append(f"PF{10 + k}, {forma}: {area:.6f} over {comp:.6f}, the formula {area_formula:.6f} over"
                              f" {comp_formula:.6f}")
    for falha in falhas:
        print(falha)
    return 1 if falhas else 0


if __name__ == "__main__":
    sys.exit(main())
