/*
 * Resets the shared model by assigning fresh default structures, so every Globals reference stays
 * bound.
 */
#include "puzzle/Globals.h"

void Globals::initialise()
{
    puzzle = Puzzle::PuzzleData();
    state = Puzzle::RunState();
}
