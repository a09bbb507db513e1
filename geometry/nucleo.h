// The geometric kernel: every geometric question of the system, as pure
// computation on Elemento records.
#pragma once
#include "geometry/nucleo_construcoes.h"
#include "geometry/nucleo_intersecoes.h"
#include "geometry/nucleo_pontos.h"
#include "geometry/nucleo_projecoes.h"
#include "geometry/nucleo_testes.h"
#include "geometry/tolerancias.h"
