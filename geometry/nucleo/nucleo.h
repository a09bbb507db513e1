// The geometric kernel: every geometric question of the system, as pure
// computation on Elemento records.
#pragma once
#include "geometry/nucleo/nucleo_construcoes.h"
#include "geometry/nucleo/nucleo_intersecoes.h"
#include "geometry/nucleo/nucleo_pontos.h"
#include "geometry/nucleo/nucleo_projecoes.h"
#include "geometry/nucleo/nucleo_testes.h"
#include "geometry/nucleo/tolerancias.h"
