// roadjob ROAD FILE [HEADROOM_MB]: hands FILE to the program by one road, in a process of its
// own, and writes each box it showed to stdout, one a line: its text, a tab, its explanation;
// a picture road then writes "picture", a tab and the picture's size ("none" without one).
// ROAD is one of: launch, drop-window, drop-frame, open (File > Open), graphic (the dictionary
// window's Graphic button), picture-drop (a drop on its picture area). With HEADROOM_MB the
// process may map no more than that many megabytes past what it has once it is up, so memory
// runs out on a large file. TestOpening and TestBackgroundPicture run it with a deadline: a
// road that waits for good on the file must fail the test, not hang it.
#include "FileRoads.h"
#include "autobuild/PictureArea.h"
#include "autobuild/WindowUnderTest.h"
#include "texts/Guarded.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTextStream>

#include <algorithm>
#include <iterator>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

// The address space the process has mapped so far, in bytes; 0 when it cannot tell.
qint64 mappedBytes()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmSize:"))
            return line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

bool limitAddressSpace(qint64 headroomMegabytes)
{
    const qint64 now = mappedBytes();
    if (now <= 0)
        return false;
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0)
        return false;
    limit.rlim_cur = rlim_t(now + (headroomMegabytes << 20));
    return setrlimit(RLIMIT_AS, &limit) == 0;
}

void write(QTextStream &out, const FakeDialogs &dialogs)
{
    for (const MessageSpec &box : dialogs.shown())
        out << box.text << '\t' << box.informativeText << '\n';
}

// The dictionary window's picture roads, over a stand-in main window.
int pictureRoad(const QString &road, const QString &file, QTextStream &out)
{
    WindowUnderTest fixture;
    Globals::dictbuild = true; // no database load
    AutoDictWnd &window = fixture.open();
    if (road == u"graphic"_s) {
        fixture.dialogs.answerFile(file);
        QTest::mouseClick(window.LoadGraphicBtn(), Qt::LeftButton);
    } else {
        FileRoads::drop(window.Canvas1(), {QUrl::fromLocalFile(file)});
    }
    write(out, fixture.dialogs);
    out << "picture\t"
        << (Globals::Clipart.isNull()
                ? u"none"_s
                : u"%1x%2"_s.arg(Globals::Clipart.width()).arg(Globals::Clipart.height()))
        << '\n';
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"roadjob"_s);
    const QStringList args = QApplication::arguments();
    if (args.size() != 3 && args.size() != 4)
        return 2;
    const QString road = args[1], file = args[2];
    QTextStream out(stdout);
    if (road == u"graphic"_s || road == u"picture-drop"_s)
        return pictureRoad(road, file, out);

    const std::pair<QString, FileRoads::Road> roads[] = {
        {u"launch"_s, FileRoads::Road::Launch},
        {u"drop-window"_s, FileRoads::Road::DropOnWindow},
        {u"drop-frame"_s, FileRoads::Road::DropOnFrame},
        {u"open"_s, FileRoads::Road::FileOpen}};
    const auto found = std::find_if(std::begin(roads), std::end(roads),
                                    [&road](const auto &known) { return known.first == road; });
    if (found == std::end(roads))
        return 2;
    WindowFixture::setUp();
    Startup::kindText = [](const QString &) { return QString(); };
    FakeDialogs dialogs;
    PlayerWnd &window = PlayerWnd::get();
    window.show();
    QCoreApplication::processEvents();
    if (args.size() == 4 && !limitAddressSpace(args[3].toLongLong()))
        return 3;
    // As the program's own event handlers do, a failure that escapes the road is swallowed.
    guarded([&] { FileRoads::open(found->second, file, dialogs); });
    write(out, dialogs);
    return 0;
}
