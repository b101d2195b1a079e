#pragma once

#include <QPageLayout>
#include <QString>

// The printer page-setup string (Globals::settings) that File > Page Setup keeps for the run
// and the printing code starts its printer from: the page size, orientation and margins.
namespace Puzzle {

// "size=<width>x<height>&name=<page name>&orientation=portrait|landscape&margins=<l>,<t>,<r>,<b>",
// the lengths in points.
QString pageSetupString(const QPageLayout &layout);

// The layout a string made by pageSetupString describes; false, and layout unchanged, for an
// empty or damaged string.
bool readPageSetup(const QString &settings, QPageLayout &layout);

} // namespace Puzzle
