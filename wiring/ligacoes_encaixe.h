// The nesting statements' connections: their dispatch entries and the profile
// store's notice of a deleted profile.
#pragma once

void ligarEncaixe();
void ligarAplicacao();
