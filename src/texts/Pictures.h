#pragma once

#include "texts/Picture.h"

// The program's fixed pictures, each read from the resource folder at its first use and kept
// for the run. Each returns the one shared picture, or nullptr while its files give none (the
// next call then tries again).
const Picture *SaveIcon2();
const Picture *Hat1024();
const Picture *quorlinlogo();
const Picture *QuorPHat60x601x();
const Picture *CartoonQuorlin();
const Picture *CartoonQuorlin2();
const Picture *LoadGraphicPic();
const Picture *NewFile_32();
const Picture *OpenFile_32();
const Picture *Save_32();
const Picture *Mark_32();
const Picture *Clear_32();
const Picture *ClearAll_32();
const Picture *TimerOn_32();
const Picture *TimerOff_32();
const Picture *Print_32();
const Picture *ImageRemove_32();

namespace Pictures {
// The folder the pictures are read from: "resources" beside the program.
QString resourceFolder();
// Tests point the pictures at a folder of their own; "" goes back to the default. Pictures
// already held stay.
void setResourceFolder(const QString &folder);
// Drops every held picture (tests).
void forgetAll();
} // namespace Pictures
