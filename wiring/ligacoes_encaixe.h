// The nesting statements' connections: the profile store's notice of a
// deleted profile.
#pragma once

void ligarAplicacao();
