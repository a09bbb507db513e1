// The profile statements' connections: the hooks the profile store waits for.
#pragma once

void ligarOperacoesPerfis();
