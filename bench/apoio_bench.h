// Builders of the element records the benchmarks feed to the profile code,
// and a measure of the memory and system time one stretch of a run takes.
#pragma once
#include <linux/perf_event.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "kernel/nucleo/nucleo.h"
#include "model/elemento.h"
#include "model/perfil.h"

// A line from (x1, y1) to (x2, y2), built by the kernel as a program builds it.
inline Elemento retaBench(double x1, double y1, double x2, double y2) {
    Elemento e;
    criarRetaPorDoisPontos(criarPontoXYZ(x1, y1, 0), criarPontoXYZ(x2, y2, 0), e);
    return e;
}

// An arc round the origin of signed radius r from angle a1 to a2 (radians).
inline Elemento arcoBench(double r, double a1, double a2) {
    Elemento e;
    e.tipo = tipoCirculo;
    e.raio = r;
    e.inicio = a1;
    e.fim = a2;
    return e;
}

// The closed polygon through the vertices, one line per side.
inline Perfil poligonoBench(const std::vector<std::array<double, 2>>& v) {
    Perfil p;
    p.elementos.clear();
    for (size_t k = 0; k < v.size(); ++k) {
        const auto& a = v[k];
        const auto& b = v[(k + 1) % v.size()];
        p.elementos.push_back(retaBench(a[0], a[1], b[0], b[1]));
    }
    p.elementosAtivos = static_cast<int32_t>(p.elementos.size());
    return p;
}

// The cost of one stretch of a run as the system sees it: the growth of the
// resident memory's peak over what was resident at its start (the peak is
// reset at the start through /proc/self/clear_refs), and the user and system
// CPU time it took.
class MedidaTrecho {
public:
    MedidaTrecho() {
        // Memory freed by earlier runs of the process goes back first, so
        // that the stretch's own growth is not hidden by reuse of it.
        malloc_trim(0);
        if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
            std::fputs("5", f);
            std::fclose(f);
        }
        residenteInicio_ = lerStatus("VmRSS:");
        abrirContadorFalhas();
        getrusage(RUSAGE_SELF, &inicio_);
    }
    ~MedidaTrecho() {
        if (contador_ >= 0) close(contador_);
    }
    MedidaTrecho(const MedidaTrecho&) = delete;
    MedidaTrecho& operator=(const MedidaTrecho&) = delete;
    // Peak growth in bytes, user and system seconds since construction.
    void terminar(double& bytesPico, double& usuario, double& sistema) const {
        rusage fim{};
        getrusage(RUSAGE_SELF, &fim);
        const double pico = lerStatus("VmHWM:");
        bytesPico = pico > residenteInicio_ ? (pico - residenteInicio_) * 1024.0 : 0;
        auto segundos = [](const timeval& a, const timeval& b) {
            return static_cast<double>(b.tv_sec - a.tv_sec) + static_cast<double>(b.tv_usec - a.tv_usec) / 1e6;
        };
        usuario = segundos(inicio_.ru_utime, fim.ru_utime);
        sistema = segundos(inicio_.ru_stime, fim.ru_stime);
    }
    // The page faults the stretch took so far (the first touch of memory
    // the process had not used, or had given back). The system counts here
    // the pages a holder asked to have made ready in one call as well.
    double falhasDePagina() const {
        rusage agora{};
        getrusage(RUSAGE_SELF, &agora);
        return static_cast<double>(agora.ru_minflt - inicio_.ru_minflt + agora.ru_majflt - inicio_.ru_majflt);
    }

    // The page faults the calling thread ran into, without the pages made
    // ready on request; -1 where the system does not count them for us.
    double falhasNoPrograma() const {
        uint64_t n = 0;
        if (contador_ < 0 || read(contador_, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) return -1;
        return static_cast<double>(n);
    }

private:
    void abrirContadorFalhas() {
        perf_event_attr a{};
        a.size = sizeof a;
        a.type = PERF_TYPE_SOFTWARE;
        a.config = PERF_COUNT_SW_PAGE_FAULTS;
        a.exclude_kernel = 1;
        a.exclude_hv = 1;
        contador_ = static_cast<int>(syscall(SYS_perf_event_open, &a, 0, -1, -1, 0));
    }
    // A line of /proc/self/status in KiB; 0 when it cannot be read.
    static double lerStatus(const char* chave) {
        std::FILE* f = std::fopen("/proc/self/status", "r");
        if (!f) return 0;
        char linha[256];
        double valor = 0;
        const size_t n = std::strlen(chave);
        while (std::fgets(linha, sizeof linha, f))
            if (std::strncmp(linha, chave, n) == 0) valor = std::atof(linha + n);
        std::fclose(f);
        return valor;
    }
    double residenteInicio_ = 0;
    rusage inicio_{};
    int contador_ = -1;
};
