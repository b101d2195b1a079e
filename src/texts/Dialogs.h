#pragma once

#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

// What a box shows. Texts go to the screen as plain text, never as rich text.
struct MessageSpec
{
    enum class Kind {
        Message, // a message dialog: main line, explanation, buttons captioned by the caller
        Plain,   // the plain text box: one text and the platform's own OK button
    };
    enum class Modality {
        Window,      // modal within `parent`
        Application, // modal over the whole program, no owner
    };

    Kind kind = Kind::Message;
    Modality modality = Modality::Application;
    QWidget *parent = nullptr;
    QString text;
    QString informativeText;
    QStringList buttons; // captions in order; an '&' marks the access key
    // The index in buttons of the box's cancel button, which Escape and the close box answer;
    // -1: none (a box with one button takes it as its cancel button all the same).
    int cancelButton = -1;
};

// What an open or save dialog shows. An empty result means the user cancelled.
struct FileDialogSpec
{
    QWidget *parent = nullptr; // modal within it; nullptr: modal over the program
    QString title;
    QString prompt;
    QString directory;
    QString suggestedName;
    QStringList nameFilters; // "Dodadadur Iziziv File (*.qlptext *.qlp)"
    QString defaultSuffix;   // added when the typed name has none
    QString acceptCaption;
    QString cancelCaption;
};

// What a print dialog offers besides the printer and its setup.
struct PrintDialogSpec
{
    QWidget *parent = nullptr; // modal within it; nullptr: modal over the program
    bool pageRange = true;     // the user may print a range of pages
};

// The one seam through which the program puts boxes and file dialogs in front of the user.
// Qt's dialogs serve until a test installs a scripted stand-in.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // The index in spec.buttons of the button that closed the box; -1 when none did.
    virtual int ask(const MessageSpec &spec) = 0;
    virtual QString openFileName(const FileDialogSpec &spec) = 0;
    virtual QString saveFileName(const FileDialogSpec &spec) = 0;
    // The platform's print dialog for `printer`; true when the user chose to print (the printer
    // then holds the chosen device, copies and page range).
    virtual bool printDialog(QPrinter &printer, const PrintDialogSpec &spec) = 0;
    // The platform's page-setup dialog for `printer`; true when the user confirmed it.
    virtual bool pageSetupDialog(QPrinter &printer, QWidget *parent) = 0;

    static Dialogs &current();
    // Not owned; nullptr goes back to Qt's dialogs.
    static void install(Dialogs *dialogs);
};
