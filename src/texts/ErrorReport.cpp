/*
 * Builds the error report's text from the failure's kind, rsModule and its message, and shows it
 * through Dialogs::current() in the plain, application-modal box. rsModule is defined here and
 * starts empty.
 */
#include "texts/ErrorReport.h"

#include "texts/Dialogs.h"
#include "texts/Failures.h"

using namespace Qt::StringLiterals;

QString resizer::rsModule;

QString Globals::errorReportText(const std::exception &failure)
{
    const QString crlf = u"\r\n"_s;
    return u"An error occurred."_s + crlf + crlf                         //
           + u"Type: "_s + Texts::kindText(failure) + crlf               //
           + u"Module: "_s + resizer::rsModule + crlf                    //
           + u"Message: "_s + Texts::messageText(failure) + crlf;
}

void Globals::HandleMyError(const std::exception &failure)
{
    MessageSpec spec;
    spec.kind = MessageSpec::Kind::Plain;
    spec.modality = MessageSpec::Modality::Application;
    spec.text = errorReportText(failure);
    Dialogs::current().ask(spec);
}
