#pragma once

#include "texts/App.h"

#include <exception>
#include <utility>

// Runs the body of a Qt override, slot or timer action. The body catches and reports the
// failures its handler reports; whatever else escapes is swallowed here, as the application's
// unhandled-exception event does, so that no exception crosses a Qt frame.
template <typename Body>
void guarded(Body &&body) noexcept
{
    try {
        std::forward<Body>(body)();
    } catch (const std::exception &failure) {
        App::Event_UnhandledException(&failure);
    } catch (...) {
        App::Event_UnhandledException(nullptr);
    }
}

// The same for a body with a result: fallback when a failure escaped it.
template <typename Result, typename Body>
Result guarded(Result fallback, Body &&body) noexcept
{
    try {
        return std::forward<Body>(body)();
    } catch (const std::exception &failure) {
        App::Event_UnhandledException(&failure);
    } catch (...) {
        App::Event_UnhandledException(nullptr);
    }
    return fallback;
}
