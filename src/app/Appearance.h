#pragma once

#include <QPalette>

namespace Appearance {

// Whether a palette is a dark one: its window colour is darker than its text. Qt 6.4 tells no
// colour scheme of its own, and a desktop's dark theme reaches the program through the palette.
inline bool isDarkPalette(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

} // namespace Appearance
