#pragma once

class PlayerView;

namespace Grid {

// Numbers the word start cells of the loaded puzzle and rebuilds the clue index in Globals:
// ac/aq/acl (Across), dc/dq/dcl (Down), clnum, and the scratch list clue. Each clue it adds
// also appends its word's clue text (Globals::clist) to view.acrossClues or view.DownClues.
// Stores "pclunumn" in resizer::rsModule first.
//
// Start cells come from the placed words 1..totalwords (listx, listy, listd), never from the
// letter pattern: cells are visited row by row (1..yzone), left to right (1..xzone); a cell
// without a solution letter ("") is skipped; numbers run 1, 2, 3... one per start cell.
//  - one word starts there: a Down (1) or Across (2) entry; any other direction gets no number;
//  - two words start there: one number, then a Down entry for the last Down word starting
//    there and an Across entry for the last Across word, each only if such a word exists
//    (two words of one direction give one entry; neither direction gives no number);
//  - three or more words: no number.
// clnum is cleared over the whole 25 x 20 grid; entries above ac and dc keep older values.
//
// Throws OutOfBoundsException where the model's bounds end: a 101st clue in one direction
// (nothing is stored for it, so ac and dc never pass 100, and that cell and the later ones
// keep clnum 0), xzone above 25, yzone above 20, totalwords above 200. What was numbered
// before the failure stays.
void numberClues(PlayerView &view);

} // namespace Grid
