#pragma once

namespace AutoBuild {

// The automatic builder's cursor: the wait cursor over the whole program during a long step,
// the arrow again at its end and in every failure handler. Either may be called any number of
// times; the builder keeps at most one cursor of its own on top of the others'. Does nothing
// without an application object.
void waitCursor();
void arrowCursor();

// True while the builder's wait cursor shows.
bool waitCursorShown();

} // namespace AutoBuild
