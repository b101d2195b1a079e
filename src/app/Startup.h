#pragma once

class App;

namespace Startup {
// Gives the model its start values and fills in the application's hooks, before exec().
void install(App &app);
} // namespace Startup
