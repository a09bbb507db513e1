// The profile statements' connections: their dispatch entries and the hooks the
// stores and the PF command wait for.
#pragma once

void ligarPontosEntrada();
void ligarDoisPerfis();
void ligarInstrucoesCurtas();
void ligarInversaoPerfis();
void ligarTransformacoes();
void ligarFormas();
void ligarPontosPerfis();
void ligarPontosParada();
void ligarOperacoesPerfis();
