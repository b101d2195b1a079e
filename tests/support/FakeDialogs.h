#pragma once

#include "texts/Dialogs.h"

#include <QList>
#include <QQueue>

#include <functional>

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

    // The next print dialog prints to this PDF file, pages `fromPage` to `toPage` (0, 0: all),
    // after `edit` has changed the printer as the dialog's other options do; an empty name, or
    // no scripted answer at all, cancels it.
    void answerPrint(const QString &pdfFile, int fromPage = 0, int toPage = 0,
                     std::function<void(QPrinter &)> edit = {});
    // The next page-setup dialog lets `edit` change the printer, then is confirmed or cancelled;
    // an unscripted one is cancelled.
    void answerPageSetup(bool confirm, std::function<void(QPrinter &)> edit = {});

    const QList<MessageSpec> &shown() const { return m_shown; }
    const QList<FileDialogSpec> &fileDialogs() const { return m_fileDialogs; }
    const QList<PrintDialogSpec> &printDialogs() const { return m_printDialogs; }
    int pageSetupDialogs() const { return m_pageSetupDialogs; }
    void clear();

    int ask(const MessageSpec &spec) override;
    QString openFileName(const FileDialogSpec &spec) override;
    QString saveFileName(const FileDialogSpec &spec) override;
    bool printDialog(QPrinter &printer, const PrintDialogSpec &spec) override;
    bool pageSetupDialog(QPrinter &printer, QWidget *parent) override;

private:
    QString nextFile(const FileDialogSpec &spec);

    QQueue<QString> m_answers;
    QQueue<QString> m_files;
    QList<MessageSpec> m_shown;
    QList<FileDialogSpec> m_fileDialogs;
    struct PrintAnswer
    {
        QString pdfFile;
        int fromPage = 0;
        int toPage = 0;
        std::function<void(QPrinter &)> edit;
    };
    struct PageSetupAnswer
    {
        bool confirm = false;
        std::function<void(QPrinter &)> edit;
    };
    QQueue<PrintAnswer> m_printAnswers;
    QQueue<PageSetupAnswer> m_pageSetupAnswers;
    QList<PrintDialogSpec> m_printDialogs;
    int m_pageSetupDialogs = 0;
};
