#include "app/Startup.h"

#include "puzzle/Globals.h"
#include "texts/App.h"

void Startup::install(App &app)
{
    Q_UNUSED(app)
    Globals::initialise();
}
