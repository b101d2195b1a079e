#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace Printing {

// The print commands' road to the print options window. The puzzle becomes a worksheet and
// takes the command's instructions (and title, when given); then the window runs modal within
// parent. True when the user confirmed it with OK: the confirmed texts stay the puzzle's own.
// Closed any other way, nothing is to be printed and the puzzle gets back its kind, title and
// instructions, so a later save does not write the print texts over the author's.
bool askPrintOptions(QWidget *parent, const QString &instructions,
                     const std::optional<QString> &title = std::nullopt);

} // namespace Printing
