/*
 * Names a failure for the error report and extracts its message. The kind is found with
 * dynamic_cast, tested in a fixed order, so a derived kind gets the name of its first listed base.
 * For example, a RegExSearchPatternException reads "RegEx Exception".
 */
#include "texts/Failures.h"

#include <new>

using namespace Qt::StringLiterals;

// m_utf8 is declared after m_message, so it is built from the moved-in member and not from the
// moved-from parameter.
RuntimeException::RuntimeException(QString message)
    : m_message(std::move(message))
    , m_utf8(m_message.toUtf8())
{
}

namespace {
// True for Kind itself or any class derived from it.
template <typename Kind>
bool is(const std::exception &failure)
{
    return dynamic_cast<const Kind *>(&failure) != nullptr;
}
} // namespace

QString Texts::kindText(const std::exception &failure)
{
    if (is<IllegalCastException>(failure))
        return u"Illegal Cast Exception"_s;
    if (is<KeyNotFoundException>(failure))
        return u"Key Not Found Exception"_s;
    if (is<NilObjectException>(failure))
        return u"Nil Object Exception"_s;
    if (is<OutOfBoundsException>(failure))
        return u"Out Of Bounds Exception"_s;
    // std::bad_alloc is not a RuntimeException, so it is tested alongside.
    if (is<OutOfMemoryException>(failure) || is<std::bad_alloc>(failure))
        return u"Out Of Memory Exception"_s;
    if (is<RegExException>(failure))
        return u"RegEx Exception"_s;
    if (is<ShellNotAvailableException>(failure))
        return u"Shell Not Available Exception"_s;
    if (is<ShellNotRunningException>(failure))
        return u"Shell Not Running Exception"_s;
    if (is<StackOverflowException>(failure))
        return u"Stack Overflow Exception"_s;
    if (is<TypeMismatchException>(failure))
        return u"Type Mismatch Exception"_s;
    if (is<UnsupportedFormatException>(failure))
        return u"Unsupported Format Exception"_s;
    if (is<EndException>(failure))
        return u"End Exception"_s;
    if (is<InvalidParentException>(failure))
        return u"Invalid Parent Exception"_s;
    // Any other failure, including exceptions outside this hierarchy, gets the generic name.
    return u"Runtime Exception"_s;
}

QString Texts::messageText(const std::exception &failure)
{
    // A RuntimeException's QString is returned directly, with no round trip through UTF-8.
    if (const auto *own = dynamic_cast<const RuntimeException *>(&failure))
        return own->message();
    return QString::fromUtf8(failure.what());
}
