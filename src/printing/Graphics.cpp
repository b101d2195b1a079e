#include "printing/Graphics.h"

// The interface has no code of its own; this unit gives the library its first object.
