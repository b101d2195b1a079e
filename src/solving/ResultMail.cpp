/*
 * Composes the result e-mail from a marked score and the player's name, then turns it into a
 * mailto link, either as readable text or as a strictly parsed URL with percent-encoded parts.
 */
#include "solving/ResultMail.h"

#include "solving/Marking.h"

using namespace Qt::StringLiterals;

Solving::ResultMail Solving::resultMail(const Score &score, const QString &name)
{
    // Each line ends with a lone carriage return, not CR LF.
    const QString end(QChar(u'\r'));
    ResultMail mail;
    mail.subject = u"Crossword Results for - "_s + name;
    QString &body = mail.body;
    body += u"Crossword Quorlin Results for - "_s + name + end;
    // A rule of 36 equals signs under the heading.
    body += QString(36, u'=') + end;
    body += end;
    body += u"Filename:  "_s + score.currentfile + end;
    body += u"Correct:  %1/%2"_s.arg(score.correct).arg(score.totalwords) + end;
    // Derived rather than stored: totalwords 20 and correct 17 give "Incorrect:  3".
    body += u"Incorrect:  "_s + QString::number(score.totalwords - score.correct) + end;
    body += u"Percentage:  %1 %"_s.arg(score.percent) + end;
    body += u"Adjusted Score:  %1 %"_s.arg(score.adjust) + end;
    body += u"Peeks:  "_s + QString::number(score.peeks) + end;
    if (!score.gtime.isEmpty())
        body += u"Time:  "_s + score.gtime + end;
    return mail;
}

QString Solving::resultMailText(const ResultMail &mail)
{
    return u"mailto:"_s + kResultsMailbox + u"?subject="_s + mail.subject + u"&body="_s + mail.body;
}

QUrl Solving::resultMailUrl(const ResultMail &mail)
{
    // Only the address keeps its "@" as it is; the subject and body are encoded in full, so each
    // carriage return becomes %0D.
    const QByteArray encoded = "mailto:" + QUrl::toPercentEncoding(kResultsMailbox, "@") +
                               "?subject=" + QUrl::toPercentEncoding(mail.subject) +
                               "&body=" + QUrl::toPercentEncoding(mail.body);
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}
