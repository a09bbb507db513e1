#!/usr/bin/env python3
# The end-to-end driver's own folders: a temporary folder that cannot be made
# ends it with its usage status and a message; a disk that fills (the process's
# file-size limit) never aborts it, start-up boxes included; and the files
# beside a program are found whatever the run's working folder becomes (a
# drawing beside the program moves it to the install folder).
#   pastas_kvc_run.py KVC_RUN DATA_FOLDER
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
from pathlib import Path


def executar(kvc_run, programa, ambiente=None, limite=None, cwd=None, opcoes=(), espera=120):
    def preparar():
        if limite is not None:
            # A full disk: writes past the limit fail instead of ending the run.
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (limite, resource.getrlimit(resource.RLIMIT_FSIZE)[1]))
    r = subprocess.run([kvc_run, *opcoes, str(programa)], capture_output=True, timeout=espera, env=ambiente,
                       preexec_fn=preparar, cwd=cwd)
    return r.returncode, r.stdout.decode("utf-8", "replace"), r.stderr.decode("utf-8", "replace")


def arquivo_dxf(kvc_run, dados):
    """A folder given as the program is refused; --dxf writes exactly the path
    given, or fails with a message and leaves what stood there as it was."""
    import os
    falhas = []
    programa = dados.parent.parent.parent / "examples" / "flange.kvc"
    rc, saida, erros = executar(kvc_run, dados)
    if rc != 4 or "kvc-run:" not in erros or "RESULT" in saida:
        falhas.append(f"a folder as the program: exit {rc}, {erros.strip()!r}")
    with tempfile.TemporaryDirectory(prefix="dxf-") as temporaria:
        pasta = Path(temporaria)

        # Nothing that is not a regular file runs as a program: a named pipe
        # no one writes (read, it would wait for ever), a link to it, a device.
        fifo = pasta / "programa.kvc"
        os.mkfifo(fifo)
        ligacao = pasta / "ligacao.kvc"
        ligacao.symlink_to(fifo)
        for naoArquivo in (fifo, ligacao, Path("/dev/zero")):
            try:
                rc, saida, erros = executar(kvc_run, naoArquivo, espera=20)
            except subprocess.TimeoutExpired:
                rc, saida, erros = None, "", "timed out"
            if rc != 4 or "not a regular file" not in erros or "RESULT" in saida:
                falhas.append(f"{naoArquivo} as the program: exit {rc}, {erros.strip()!r}")
        fifo.unlink()
        ligacao.unlink()

        # A name without an extension is the file written, whole.
        sem_extensao = pasta / "desenho"
        rc, _, erros = executar(kvc_run, programa, opcoes=("--dxf", str(sem_extensao)))
        texto = sem_extensao.read_text(errors="replace") if sem_extensao.is_file() else ""
        if rc != 0 or sorted(p.name for p in pasta.iterdir()) != ["desenho"] or not texto.rstrip().endswith("EOF"):
            falhas.append(f"--dxf to a name without extension: exit {rc}, files {sorted(p.name for p in pasta.iterdir())}")
        tamanho = len(sem_extensao.read_bytes()) if sem_extensao.is_file() else 0

        # Folders no one can write in, as root too: a path under a regular
        # file, under a missing folder, in /proc; and a read-only folder where
        # its mode holds.
        arquivo = pasta / "arquivo"
        arquivo.write_text("a file, not a folder\n")
        somente_leitura = pasta / "somente-leitura"
        somente_leitura.mkdir()
        somente_leitura.chmod(0o555)
        destinos = [arquivo / "desenho.dxf", pasta / "falta" / "desenho.dxf", Path("/proc/kvc-run-desenho.dxf")]
        if os.geteuid() != 0:
            destinos.append(somente_leitura / "desenho.dxf")
        for destino in destinos:
            rc, saida, erros = executar(kvc_run, programa, opcoes=("--dxf", str(destino)))
            if rc != 4 or "DXF failed" not in saida or f"cannot write {destino}" not in erros or destino.exists():
                falhas.append(f"--dxf to {destino}: exit {rc}, {erros.strip()[-200:]!r}")
        somente_leitura.chmod(0o755)

        # A file already there survives an export that cannot be completed (a
        # disk that fills while the new file is written), and so does
        # something that is no file (a named pipe) standing at the path.
        antigo = pasta / "antigo.dxf"
        antigo.write_text("the drawing exported before\n")
        tubo = pasta / "tubo.dxf"
        os.mkfifo(tubo)
        for destino, limite in ((antigo, tamanho - 1 if tamanho > 1 else 1000), (tubo, None)):
            antes = sorted(p.name for p in pasta.iterdir())
            rc, saida, erros = executar(kvc_run, programa, limite=limite, opcoes=("--dxf", str(destino)))
            depois = sorted(p.name for p in pasta.iterdir())
            kept = destino.is_fifo() if destino == tubo else antigo.read_text() == "the drawing exported before\n"
            if rc != 4 or f"cannot write {destino}" not in erros or not kept or antes != depois:
                falhas.append(f"--dxf over {destino.name}: exit {rc}, kept {kept}, files {depois}, "
                              f"{erros.strip()[-200:]!r}")
    return falhas


def main():
    import os
    kvc_run, dados = str(Path(sys.argv[1]).resolve()), Path(sys.argv[2]).resolve()
    falhas = []
    simples = dados / "sub_e_macro.kvc"

    # Temporary folders that cannot be made: missing, or a file.
    for tmpdir in ("/nonexistent-folder/deeper", "/etc/hostname"):
        rc, _, erros = executar(kvc_run, simples, dict(os.environ, TMPDIR=tmpdir))
        if rc != 4 or "kvc-run:" not in erros:
            falhas.append(f"TMPDIR={tmpdir}: exit {rc}, {erros.strip()!r}")

    # A disk that fills at several points of the start-up and the run.
    for limite in (0, 64, 400, 4000, 40000):
        rc, saida, erros = executar(kvc_run, simples, limite=limite)
        if rc < 0 or rc >= 128 or "unscripted" in erros + saida:
            falhas.append(f"file-size limit {limite}: exit {rc}, {erros.strip()[-300:]!r}")
        elif rc == 4 and "kvc-run:" not in erros:
            falhas.append(f"file-size limit {limite}: exit 4 without a message")

    # A post-processor run by name, with and without a drawing beside the
    # program, from a working folder of its own: the same report.
    with tempfile.TemporaryDirectory(prefix="pastas-") as temporaria:
        pasta = Path(temporaria)
        for arquivo in dados.glob("fim_posprocessador.*"):
            if arquivo.is_dir():
                shutil.copytree(arquivo, pasta / arquivo.name)
            else:
                shutil.copy(arquivo, pasta / arquivo.name)
        programa = Path("fim_posprocessador.kvc")
        _, sem_desenho, _ = executar(kvc_run, programa, cwd=pasta)
        shutil.copy(dados / "dxf_desenho.dxf", pasta / "fim_posprocessador.dxf")
        rc, com_desenho, _ = executar(kvc_run, programa, cwd=pasta)
        esperado = (dados / "fim_posprocessador.esperado").read_text()
        if sem_desenho != esperado or com_desenho != esperado:
            falhas.append(f"post-processor with a drawing beside the program: exit {rc}\n{com_desenho[:600]}")

    falhas += arquivo_dxf(kvc_run, dados)

    for falha in falhas:
        print(falha)
    return 1 if falhas else 0


if __name__ == "__main__":
    sys.exit(main())
