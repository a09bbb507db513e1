// The profile statements' connections: their dispatch entries and the hooks the
// profile store waits for.
#pragma once

void ligarPontosEntrada();
void ligarDoisPerfis();
void ligarInstrucoesCurtas();
void ligarTransformacoes();
void ligarPontosPerfis();
void ligarPontosParada();
void ligarOperacoesPerfis();
