// savejob FILE: opens the progress file FILE in the real main window, types a letter into the
// current word, presses Ctrl+S, then Ctrl+Q (a save prompt is answered "&Don't Save"), and
// writes each box it showed to stdout, one a line: its text, a tab, its explanation. The
// window geometry file is the one in $XDG_CONFIG_HOME/savejob. TestSaving runs it in a process
// whose file size it limits.
#include "FileRoads.h"

#include <QApplication>
#include <QTextStream>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"savejob"_s);
    const QStringList args = QApplication::arguments();
    if (args.size() != 2)
        return 2;
    Globals::initialise();
    PlayerView::accessor = []() -> PlayerView & { return PlayerWnd::get(); };
    App::mainWindowAccessor = []() -> QWidget * { return &PlayerWnd::get(); };
    PlayerWnd::availableArea = [] { return QRect(0, 0, 1920, 1040); };
    Startup::kindText = [](const QString &) { return QString(); };
    FakeDialogs dialogs;
    PlayerWnd &window = PlayerWnd::get();
    window.show();
    if (!QTest::qWaitForWindowActive(&window))
        return 3;
    Startup::openDocument(args[1]);
    QTest::keyClick(window.AcrossLBox(), Qt::Key_X);
    if (Globals::gsavecrossword)
        return 4; // the letter was not taken
    QTest::keyClick(window.AcrossLBox(), Qt::Key_S, Qt::ControlModifier);
    dialogs.answer(u"&Don't Save"_s);
    QTest::keyClick(window.AcrossLBox(), Qt::Key_Q, Qt::ControlModifier);
    QTextStream out(stdout);
    for (const MessageSpec &box : dialogs.shown())
        out << box.text << '\t' << box.informativeText << '\n';
    return 0;
}
