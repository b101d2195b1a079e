/*
 * Puts Qt's message boxes, file dialogs and print dialogs behind the Dialogs interface, and
 * decides which implementation Dialogs::current() hands out. QtDialogs turns each spec into a Qt
 * dialog, runs it with exec() until the user closes it, and maps the outcome back to a button
 * index, a chosen path or a yes/no answer. One static QtDialogs serves unless install() has set
 * g_installed. That installed object then answers every call until nullptr is installed again.
 */
#include "texts/Dialogs.h"

#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

class QtDialogs final : public Dialogs
{
public:
    // The result indexes the list of buttons built here. For a Plain box that list holds only OK,
    // so 0 means OK.
    int ask(const MessageSpec &spec) override
    {
        // Only a window-modal box gets a parent. An application-modal one is shown with no owner.
        QMessageBox box(spec.modality == MessageSpec::Modality::Window ? spec.parent : nullptr);
        box.setWindowModality(spec.modality == MessageSpec::Modality::Window
                                  ? Qt::WindowModal
                                  : Qt::ApplicationModal);
        box.setTextFormat(Qt::PlainText);
        box.setText(spec.text);
        box.setInformativeText(spec.informativeText);
        // Texts come from files and users: no label may read them as rich text.
        for (QLabel *label : box.findChildren<QLabel *>())
            label->setTextFormat(Qt::PlainText);

        QList<QAbstractButton *> buttons;
        // A Plain box ignores spec.buttons and spec.cancelButton and shows only the platform's own
        // OK button.
        if (spec.kind == MessageSpec::Kind::Plain) {
            buttons.append(box.addButton(QMessageBox::Ok));
        } else {
            // The captions are added in order, so an index into this list equals an index into
            // spec.buttons. A cancelButton outside that range leaves Escape to Qt's own choice.
            for (const QString &caption : spec.buttons)
                buttons.append(box.addButton(caption, QMessageBox::ActionRole));
            if (spec.cancelButton >= 0 && spec.cancelButton < buttons.size())
                box.setEscapeButton(buttons[spec.cancelButton]);
        }
        box.exec();
        // indexOf gives -1 when clickedButton() is nullptr or not one of these buttons.
        return int(buttons.indexOf(box.clickedButton()));
    }

    QString openFileName(const FileDialogSpec &spec) override
    {
        QFileDialog dialog(spec.parent);
        prepare(dialog, spec);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        return run(dialog);
    }

    QString saveFileName(const FileDialogSpec &spec) override
    {
        QFileDialog dialog(spec.parent);
        prepare(dialog, spec);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // This puts the suggested name into the dialog's name field. An empty name leaves the
        // field as the dialog starts it.
        if (!spec.suggestedName.isEmpty())
            dialog.selectFile(spec.suggestedName);
        return run(dialog);
    }

    bool printDialog(QPrinter &printer, const PrintDialogSpec &spec) override
    {
        QPrintDialog dialog(&printer, spec.parent);
        dialog.setWindowModality(spec.parent ? Qt::WindowModal : Qt::ApplicationModal);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, spec.pageRange);
        // When no range is offered, the printer is set back to all pages, so a range already set
        // on it cannot limit what is printed.
        if (!spec.pageRange)
            printer.setPrintRange(QPrinter::AllPages);
        return dialog.exec() == QDialog::Accepted;
    }

    bool pageSetupDialog(QPrinter &printer, QWidget *parent) override
    {
        QPageSetupDialog dialog(&printer, parent);
        dialog.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
        return dialog.exec() == QDialog::Accepted;
    }

private:
    static void prepare(QFileDialog &dialog, const FileDialogSpec &spec)
    {
        dialog.setWindowModality(spec.parent ? Qt::WindowModal : Qt::ApplicationModal);
        // The prompt has no place of its own in Qt's dialog; the title carries it when no
        // title is given.
        dialog.setWindowTitle(spec.title.isEmpty() ? spec.prompt : spec.title);
        dialog.setDirectory(spec.directory);
        dialog.setNameFilters(spec.nameFilters);
        dialog.setDefaultSuffix(spec.defaultSuffix);
        if (!spec.acceptCaption.isEmpty())
            dialog.setLabelText(QFileDialog::Accept, spec.acceptCaption);
        if (!spec.cancelCaption.isEmpty())
            dialog.setLabelText(QFileDialog::Reject, spec.cancelCaption);
    }

    static QString run(QFileDialog &dialog)
    {
        // An empty string stands for a cancelled dialog. The same goes for an accepted dialog that
        // selected nothing.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    }
};

// The function-local static is built on first use, not at program start, and lives until exit.
QtDialogs &qtDialogs()
{
    static QtDialogs dialogs;
    return dialogs;
}

// Not owned. current() prefers it over the Qt dialogs while it is non-null.
Dialogs *g_installed = nullptr;

} // namespace

Dialogs &Dialogs::current()
{
    return g_installed ? *g_installed : qtDialogs();
}

void Dialogs::install(Dialogs *dialogs)
{
    g_installed = dialogs;
}
