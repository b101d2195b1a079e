#pragma once

#include <QString>

#include <functional>

namespace AutoBuild {

// The identifier of the system's current locale ("en_US", "sr_RS@latin"). Tests put their own
// in its place; empty goes back to the system's.
inline std::function<QString()> localeIdentifier;

// The system's identifier, or the one a test installed.
QString currentLocaleIdentifier();

} // namespace AutoBuild

namespace Globals {

// Reduces the current locale's identifier to a language code: what stands before "_" ("en_US"
// gives "en"). Chinese and Brazilian Portuguese identifiers, bare two-letter codes and anything
// else without "_" come back whole, after a box that says so.
QString FindLocale();

} // namespace Globals
