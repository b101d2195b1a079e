#include "support/FakeDialogs.h"

FakeDialogs::FakeDialogs()
{
    Dialogs::install(this);
}

FakeDialogs::~FakeDialogs()
{
    Dialogs::install(nullptr);
}

void FakeDialogs::answer(const QString &caption)
{
    m_answers.enqueue(caption);
}

void FakeDialogs::answerFile(const QString &fileName)
{
    m_files.enqueue(fileName);
}

void FakeDialogs::clear()
{
    m_answers.clear();
    m_files.clear();
    m_shown.clear();
    m_fileDialogs.clear();
}

int FakeDialogs::ask(const MessageSpec &spec)
{
    m_shown.append(spec);
    if (m_answers.isEmpty())
        return -1;
    const QString caption = m_answers.dequeue();
    if (spec.kind == MessageSpec::Kind::Plain)
        return 0;           // the plain box has its one button only
    if (caption == kEscape) // as Qt's box does: its cancel button, or its only button
        return spec.cancelButton >= 0 ? spec.cancelButton : spec.buttons.size() == 1 ? 0 : -1;
    return int(spec.buttons.indexOf(caption));
}

QString FakeDialogs::openFileName(const FileDialogSpec &spec)
{
    return nextFile(spec);
}

QString FakeDialogs::saveFileName(const FileDialogSpec &spec)
{
    return nextFile(spec);
}

QString FakeDialogs::nextFile(const FileDialogSpec &spec)
{
    m_fileDialogs.append(spec);
    return m_files.isEmpty() ? QString() : m_files.dequeue();
}
