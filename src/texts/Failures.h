#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// The run-time failures the program raises and reports. Each handler catches the kinds it
// reports by name; the error report names a failure by the first kind it belongs to.
class RuntimeException : public std::exception
{
public:
    explicit RuntimeException(QString message = QString());

    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

#define QLP_FAILURE_KIND(Name, Base)                                                               \
    class Name : public Base                                                                       \
    {                                                                                              \
    public:                                                                                        \
        using Base::Base;                                                                          \
    };

QLP_FAILURE_KIND(IllegalCastException, RuntimeException)
QLP_FAILURE_KIND(KeyNotFoundException, RuntimeException)
QLP_FAILURE_KIND(NilObjectException, RuntimeException)
QLP_FAILURE_KIND(OutOfBoundsException, RuntimeException)
QLP_FAILURE_KIND(OutOfMemoryException, RuntimeException)
QLP_FAILURE_KIND(RegExException, RuntimeException)
QLP_FAILURE_KIND(RegExSearchPatternException, RegExException)
QLP_FAILURE_KIND(ShellNotAvailableException, RuntimeException)
QLP_FAILURE_KIND(ShellNotRunningException, RuntimeException)
QLP_FAILURE_KIND(StackOverflowException, RuntimeException)
QLP_FAILURE_KIND(TypeMismatchException, RuntimeException)
QLP_FAILURE_KIND(UnsupportedFormatException, RuntimeException)
QLP_FAILURE_KIND(EndException, RuntimeException)
QLP_FAILURE_KIND(InvalidParentException, RuntimeException)

#undef QLP_FAILURE_KIND

namespace Texts {
// The report's name for a failure: the first kind in the fixed order that the failure is (or
// derives from), else "Runtime Exception". A std::bad_alloc counts as out of memory.
QString kindText(const std::exception &failure);

// The failure's own message: RuntimeException::message(), or what() read as UTF-8.
QString messageText(const std::exception &failure);
} // namespace Texts
