// The external nesting program of the installation: whether it is present.
#pragma once

// True when the nesting program file `programaNesting` exists; asked anew on
// every call, so that installing or removing the program takes effect at the
// next build of the command tables.
bool existeProgramaNesting();
