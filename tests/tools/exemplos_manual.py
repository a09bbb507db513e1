#!/usr/bin/env python3
"""Runs every program the user manual shows and checks the worked example.

    exemplos_manual.py KVC_RUN MANUAL.html WORK_FOLDER

Each <pre class="programa"> block of the manual is written to a program file
and run by kvc-run: it must run to its end with no failure and no message box.
The worked example (the block with id "exemplo") must write an ISO program,
which is read here on its own, independently of the program's ISO reader: the
cutting moves are sampled and measured against the drawing the example
describes, by plain distance formulas. Every sampled point of a cut lies on
the scrap side (outside the plate, inside a hole), never nearer an outline
than half the kerf; each outline is cut along its whole length at half the
kerf; the holes are cut before the outer contour; the program ends with M30.
"""
import html
import math
import os
import re
import subprocess
import sys

KERF_HALF = 1.0
TOL = 0.001


def blocks(manual):
    text = open(manual, encoding="utf-8").read()
    found = re.findall(r'<pre class="programa"( id="([^"]*)")?>(.*?)</pre>', text, re.S)
    return [(ident, html.unescape(body)) for _, ident, body in found]


def run(kvc_run, program, iso=None):
    args = [kvc_run]
    if iso:
        args += ["--iso", iso]
    args.append(program)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    try:
        done = subprocess.run(args, capture_output=True, text=True, env=env, timeout=60)
    except subprocess.TimeoutExpired:
        return -1, "", "did not end within 60 s"
    return done.returncode, done.stdout, done.stderr


# The worked example's drawing: a plate 120 x 80 with corners of radius 5 from
# the origin, a bore of radius 15 at (60, 40) and four holes of radius 4.
HOLES = [((60.0, 40.0), 15.0), ((15.0, 15.0), 4.0), ((105.0, 15.0), 4.0), ((105.0, 65.0), 4.0), ((15.0, 65.0), 4.0)]


def plate_distance(x, y):
    """Signed distance to the rounded plate: positive outside."""
    cx, cy, hx, hy, r = 60.0, 40.0, 60.0, 40.0, 5.0
    qx = abs(x - cx) - (hx - r)
    qy = abs(y - cy) - (hy - r)
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - r


def hole_distance(x, y, hole):
    (cx, cy), r = hole
    return math.hypot(x - cx, y - cy) - r  # negative inside the hole


def words(line):
    return {m.group(1): float(m.group(2)) for m in re.finditer(r"([A-Z])(-?\d*\.?\d+)", line)}


def cut_samples(iso_text):
    """Points sampled every 0.05 mm along the cutting moves (G01, G02, G03), in order."""
    samples = []
    x = y = 0.0
    mode = None
    for raw in iso_text.splitlines():
        line = raw.strip()
        if not line.startswith("N"):
            continue
        w = words(line)
        g = [int(v) for v in re.findall(r"\bG(\d+)", line)]
        if 92 in g:
            x, y = w.get("X", x), w.get("Y", y)
            continue
        for code in g:
            if code in (0, 1, 2, 3):
                mode = code
        if "X" not in w and "Y" not in w:
            continue
        nx, ny = w.get("X", x), w.get("Y", y)
        if mode == 1:
            length = math.hypot(nx - x, ny - y)
            steps = max(1, int(length / 0.05))
            for k in range(1, steps + 1):
                t = k / steps
                samples.append((x + (nx - x) * t, y + (ny - y) * t))
        elif mode in (2, 3):
            cx, cy = w["I"], w["J"]
            r = math.hypot(x - cx, y - cy)
            a0 = math.atan2(y - cy, x - cx)
            a1 = math.atan2(ny - cy, nx - cx)
            sweep = a1 - a0
            if mode == 3:
                while sweep <= 1e-12:
                    sweep += 2 * math.pi
            else:
                while sweep >= -1e-12:
                    sweep -= 2 * math.pi
            steps = max(1, int(abs(sweep) * r / 0.05))
            for k in range(1, steps + 1):
                a = a0 + sweep * k / steps
                samples.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        x, y = nx, ny
    return samples


def check_example(iso_text):
    faults = []
    samples = cut_samples(iso_text)
    if not samples:
        return ["the ISO program holds no cutting move"]
    on_outline = [0] * (len(HOLES) + 1)  # holes, then the plate
    last_on_hole = -1
    first_on_plate = None
    for index, (x, y) in enumerate(samples):
        d_plate = plate_distance(x, y)
        d_holes = [hole_distance(x, y, h) for h in HOLES]
        inside_hole = [k for k, d in enumerate(d_holes) if d < 0]
        if d_plate <= 0 and not inside_hole:
            faults.append("cut through the part at (%.4f, %.4f)" % (x, y))
            continue
        nearest = min([abs(d_plate)] + [abs(d) for d in d_holes])
        if nearest < KERF_HALF - TOL:
            faults.append("cut %.4f from an outline at (%.4f, %.4f)" % (nearest, x, y))
        for k, d in enumerate(d_holes):
            if abs(d + KERF_HALF) <= TOL:
                on_outline[k] += 1
                last_on_hole = index
        if abs(d_plate - KERF_HALF) <= TOL:
            on_outline[-1] += 1
            if first_on_plate is None:
                first_on_plate = index
    # Each outline is cut all round at half the kerf: its kerf path's length
    # in samples, within a few samples for the lead's join.
    lengths = [2 * math.pi * (r - KERF_HALF) for _, r in HOLES]
    plate_path = 2 * (120 + 80 - 4 * 5) + 2 * math.pi * (5 + KERF_HALF)
    for k, expected in enumerate(lengths + [plate_path]):
        got = on_outline[k] * 0.05
        if got < expected * 0.97:
            faults.append("outline %d cut along %.2f of %.2f mm" % (k + 1, got, expected))
    if first_on_plate is None or first_on_plate < last_on_hole:
        faults.append("the outer contour is not cut after the holes")
    if "M30" not in iso_text:
        faults.append("the program does not end with M30")
    return faults[:20]


def main():
    kvc_run, manual, work = sys.argv[1:4]
    os.makedirs(work, exist_ok=True)
    faults = []
    found = blocks(manual)
    if len(found) < 20:
        faults.append("the manual shows only %d programs" % len(found))
    example_seen = False
    for number, (ident, body) in enumerate(found, 1):
        program = os.path.join(work, "manual%d.kvc" % number)
        with open(program, "w", encoding="utf-8") as f:
            f.write(body.strip("\n").replace("\n", "\r\n") + "\r\n")
        iso = os.path.join(work, "manual%d.iso" % number) if ident == "exemplo" else None
        if iso and os.path.exists(iso):
            os.remove(iso)
        status, out, err = run(kvc_run, program, iso)
        first = body.strip().splitlines()[0]
        lines = out.splitlines()
        ok = status == 0 and len(lines) > 1 and lines[1] in ("RESULT 0", "ENDED 0")
        if not ok or any(l.startswith(("FAILED", "BOX ")) for l in lines):
            bad = [l for l in lines if l.startswith(("RESULT", "ENDED", "FAILED", "BOX "))]
            faults.append("program %d (%s) did not run clean: status %d %s %s" % (number, first, status, bad, err[-300:]))
            continue
        if ident == "exemplo":
            example_seen = True
            if not os.path.exists(iso):
                faults.append("the worked example wrote no ISO program")
            else:
                faults += ["worked example: " + f for f in check_example(open(iso, encoding="latin-1").read())]
    if not example_seen:
        faults.append("the worked example did not run")
    for f in faults:
        print(f)
    print("%d programs of the manual run, %d faults" % (len(found), len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
