#!/usr/bin/env python3
"""CPU time of importing nested outlines with their profiles (`DXF, f, NDT,
GPF`) through the release driver kvc-run: n concentric 64-gons (radii 50,
51, ..., each turned a little from the one inside it, coordinates to 4
decimals), as a user's drawing of rings gives them.

    bench/tempo_importacao_kvc_run.py KVC_RUN [N ...]

For each n (1,000 when none is given) prints the CPU time of the run (user
and system, of the driver and what it waits for) and how many profiles it
made; exit status 1 when a run fails or makes fewer profiles than rings.
"""
import math
import os
import resource
import subprocess
import sys
import tempfile


def aneis(n, lados=64):
    linhas = ["0", "SECTION", "2", "ENTITIES"]
    for k in range(n):
        r = 50.0 + k
        linhas += ["0", "LWPOLYLINE", "8", "0", "90", str(lados), "70", "1"]
        for j in range(lados):
            a = 2 * math.pi * j / lados + 0.01 * k
            linhas += ["10", f"{0.25 + r * math.cos(a):.4f}", "20", f"{0.5 + r * math.sin(a):.4f}"]
    linhas += ["0", "ENDSEC", "0", "EOF"]
    return "\r\n".join(linhas) + "\r\n"


def medir(kvc_run, n):
    with tempfile.TemporaryDirectory() as pasta:
        with open(os.path.join(pasta, "aneis.dxf"), "w", newline="") as f:
            f.write(aneis(n))
        programa = os.path.join(pasta, "aneis.kvc")
        with open(programa, "w") as f:
            f.write('DXF, "aneis.dxf", NDT, GPF\nEND\n')
        antes = resource.getrusage(resource.RUSAGE_CHILDREN)
        r = subprocess.run([kvc_run, programa], capture_output=True, text=True)
        depois = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (depois.ru_utime - antes.ru_utime) + (depois.ru_stime - antes.ru_stime)
    perfis = sum(1 for l in r.stdout.splitlines() if l.startswith("PF") and " elements " in l)
    return r.returncode, cpu, perfis, r.stdout


def main():
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    kvc_run = sys.argv[1]
    falhou = False
    for n in [int(a) for a in sys.argv[2:]] or [1000]:
        codigo, cpu, perfis, saida = medir(kvc_run, n)
        print(f"{n} concentric 64-gons: {cpu:.2f} s CPU, {perfis} profiles", flush=True)
        if codigo != 0 or perfis < n or not ("RESULT 0" in saida or "ENDED 0" in saida) or "FAILED" in saida:
            print(saida[-1000:])
            falhou = True
    sys.exit(1 if falhou else 0)


if __name__ == "__main__":
    main()
