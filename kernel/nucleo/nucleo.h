// The geometric kernel: every geometric question of the system, as pure
// computation on Elemento records.
#pragma once
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_compostas.h"
#include "kernel/nucleo/nucleo_intersecoes.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/nucleo/nucleo_projecoes.h"
#include "kernel/nucleo/nucleo_testes.h"
#include "kernel/nucleo/tolerancias.h"
