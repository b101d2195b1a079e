#pragma once

#include "texts/Dialogs.h"

#include <QList>
#include <QQueue>

// Answers boxes and file dialogs from a script and keeps what it was shown. Installed by a
// test's init(), removed by its cleanup().
class FakeDialogs final : public Dialogs
{
public:
    FakeDialogs();
    ~FakeDialogs() override;

    // The caption of the button the next box is closed with ("&Save"); kEscape closes it with
    // Escape or its close box, which answers its cancel button; a caption the box does not
    // have, or no scripted answer at all, closes it with no button.
    void answer(const QString &caption);
    static inline const QString kEscape = QStringLiteral("<Escape>");
    // The name the next open or save dialog returns; "" cancels it.
    void answerFile(const QString &fileName);

    const QList<MessageSpec> &shown() const { return m_shown; }
    const QList<FileDialogSpec> &fileDialogs() const { return m_fileDialogs; }
    void clear();

    int ask(const MessageSpec &spec) override;
    QString openFileName(const FileDialogSpec &spec) override;
    QString saveFileName(const FileDialogSpec &spec) override;

private:
    QString nextFile(const FileDialogSpec &spec);

    QQueue<QString> m_answers;
    QQueue<QString> m_files;
    QList<MessageSpec> m_shown;
    QList<FileDialogSpec> m_fileDialogs;
};
