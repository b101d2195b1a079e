#pragma once

#include "texts/Dialogs.h"

#include <QPrinter>
#include <QString>

// Every print dialog prints to one PDF file, as its "Print to File" does; no other dialog is
// expected, and a page-setup dialog is cancelled.
class PdfDialogs final : public Dialogs
{
public:
    explicit PdfDialogs(QString file)
        : m_file(std::move(file))
    {
        Dialogs::install(this);
    }
    ~PdfDialogs() override { Dialogs::install(nullptr); }
    PdfDialogs(const PdfDialogs &) = delete;
    PdfDialogs &operator=(const PdfDialogs &) = delete;

    int ask(const MessageSpec &) override { return -1; }
    QString openFileName(const FileDialogSpec &) override { return {}; }
    QString saveFileName(const FileDialogSpec &) override { return {}; }
    bool printDialog(QPrinter &printer, const PrintDialogSpec &) override
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_file);
        return true;
    }
    bool pageSetupDialog(QPrinter &, QWidget *) override { return false; }

private:
    QString m_file;
};
