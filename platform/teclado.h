// Key state: whether a key is down now, read without pumping events (the stop
// key F10 and Esc are polled this way in long work). Codes are the classic
// virtual-key codes the system uses.
#pragma once

namespace plataforma {

constexpr int teclaShift = 0x10;
constexpr int teclaControl = 0x11;
constexpr int teclaAlt = 0x12;
constexpr int teclaEsc = 0x1B;
constexpr int teclaF1 = 0x70;
constexpr int teclaF10 = 0x79;

// True while the key is held down.
bool teclaPressionada(int codigoVirtual);

// Marks a key as down or up: the window layer feeds it from key events, and
// tests use it to script a key press.
void definirTecla(int codigoVirtual, bool pressionada);

// Forgets every key held (pending keys are dropped between runs).
void soltarTodasTeclas();

}  // namespace plataforma
