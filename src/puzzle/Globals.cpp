#include "puzzle/Globals.h"

void Globals::initialise()
{
    puzzle = Puzzle::PuzzleData();
    session = Puzzle::SessionData();
}
