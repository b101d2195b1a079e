#pragma once

#include <QApplication>
#include <QString>

#include <exception>
#include <functional>

class QWidget;

// The application object: the text catalogue (one accessor per text), the version data and the
// application events. The events only call hooks that the main window's code fills in before
// exec(), so nothing here reaches up into the window.
class App : public QApplication
{
    Q_OBJECT

public:
    App(int &argc, char **argv);

    // The single application object, or nullptr while there is none (tests without one).
    static App *instance();

    // The text catalogue. Each accessor returns the translation installed for the key
    // "App.<name>" (see lookup), else its English default, unchanged.
#define QLP_TEXT(name, text) static QString name(const QString &lang = QString());
#include "texts/TextCatalogue.def"
#undef QLP_TEXT

    // The translation of the text stored under key ("App.kCancel") whose English default is
    // defaultText, or defaultText itself when no installed translator has one. Keys, not
    // defaults, tell texts apart: "App.kFileSave" and "App.kToolSave" share "Save".
    // The installed translators decide the language; callers pass an empty code.
    static QString lookup(const char *key, const char *defaultText, const QString &lang);

    // Version data.
    static constexpr int MajorVersion = 7;
    static constexpr int MinorVersion = 3;
    static constexpr int BugVersion = 3;
    static constexpr int NonReleaseVersion = 0;
    static QString ShortVersion();    // "7.3.3"
    static QString PackageInfo();     // "Crossword Quorlin Player V7.3.3"
    static QString LongVersion();

    // Raised once, when the event loop has started: the program then ends with its last
    // window, and the main window shows.
    void Event_Open();
    // A file the system asks the program to open (a file named on the command line too).
    void Event_OpenDocument(const QString &file);
    // Every failure that nothing else caught ends here: it is handled by being ignored.
    static bool Event_UnhandledException(const std::exception *failure);

    bool notify(QObject *receiver, QEvent *event) override;

    // Hooks, filled in by the main window's code before exec().
    static inline std::function<void()> onOpen;
    static inline std::function<void(const QString &)> onOpenDocument;
    // Finds the main window, creating it on first use. Message boxes that belong to the main
    // window ask it at the moment they show.
    static inline std::function<QWidget *()> mainWindowAccessor;
    // Told of every swallowed failure (nullptr: not a std::exception); shows nothing.
    static inline std::function<void(const std::exception *)> onUnhandledException;

protected:
    bool event(QEvent *event) override;
};
