/*
 * Builds the application, lets Startup install onto it, then runs its event loop.
 */
#include "app/Startup.h"
#include "texts/App.h"

int main(int argc, char *argv[])
{
    App app(argc, argv);
    Startup::install(app);
    return app.exec();
}
