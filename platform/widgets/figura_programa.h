// Inside platform/ only (it names Qt types): the program's own picture, a
// steel sheet with a cut circle and the torch's path, drawn in code so that
// no image plug-in is needed at run time. The windows' icon and the splash's
// pointer show it.
#pragma once
#include <QPixmap>

namespace plataforma {

QPixmap figuraDoPrograma(int lado);

}  // namespace plataforma
