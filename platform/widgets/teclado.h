// Key state: whether a key is down now, read without pumping events (the stop
// key F10 and Esc are polled this way in long work). Codes are the classic
// virtual-key codes the system uses.
#pragma once

namespace plataforma {

constexpr int teclaShift = 0x10;
constexpr int teclaControl = 0x11;
constexpr int teclaAlt = 0x12;
constexpr int teclaEnter = 0x0D;
constexpr int teclaEsc = 0x1B;
constexpr int teclaEspaco = 0x20;
constexpr int teclaF1 = 0x70;
constexpr int teclaF2 = 0x71;
constexpr int teclaF3 = 0x72;
constexpr int teclaF10 = 0x79;

// True while the key is held down.
bool teclaPressionada(int codigoVirtual);

// The asynchronous reading: true when the key is down now or was pressed
// since the last such reading of it; the reading forgets the earlier press.
// Reading a key and ignoring the answer drops a press that should not count
// later (Esc at the end of a statement, the keys before a run).
bool lerTeclaAssincrona(int codigoVirtual);

// Marks a key as down or up: the window layer feeds it from key events, and
// tests use it to script a key press. A key marked down also counts as
// pressed for the next asynchronous reading.
void definirTecla(int codigoVirtual, bool pressionada);

// Forgets every key held (pending keys are dropped between runs).
void soltarTodasTeclas();

}  // namespace plataforma
