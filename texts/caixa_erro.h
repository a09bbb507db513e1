// One box per failure: the error boxes of one line of the program.
#pragma once

// A statement can be refused at more than one level (the check of an
// argument, then the handler that asked for it, then the statement that ran
// it); the user sees the first box, the most precise one, and every later
// error of the same line only fills the error record. The scope runs from the
// start of a line to its end; scopes nest, the outermost one counts. Outside
// every line each error shows its box.
class EscopoCaixaDeErro {
public:
    EscopoCaixaDeErro();
    ~EscopoCaixaDeErro();
    EscopoCaixaDeErro(const EscopoCaixaDeErro&) = delete;
    EscopoCaixaDeErro& operator=(const EscopoCaixaDeErro&) = delete;
};
// A program run starts a new line: its failure shows a box again.
void novaLinhaParaCaixaDeErro();
// True when an error box may be shown now, and counts it as shown.
bool liberarCaixaDeErro();

// While one lives, errors fill the error record and show no box: a command
// that runs the whole program on the user's behalf (a redefinition) says
// once, itself, where the runs stopped, instead of a box per run.
class SuspensaoCaixasDeErro {
public:
    SuspensaoCaixasDeErro();
    ~SuspensaoCaixasDeErro();
    SuspensaoCaixasDeErro(const SuspensaoCaixasDeErro&) = delete;
    SuspensaoCaixasDeErro& operator=(const SuspensaoCaixasDeErro&) = delete;
};
