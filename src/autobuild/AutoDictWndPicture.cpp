#include "autobuild/AutoDictWnd.h"

#include "autobuild/BackgroundPicture.h"
#include "autobuild/BuildCursor.h"
#include "autobuild/PictureArea.h"
#include "puzzle/Globals.h"
#include "texts/App.h"
#include "texts/Dialogs.h"
#include "texts/MessageBoxes.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

qint64 AutoDictWnd::askFit()
{
    // A non-empty flag, so that Cancel shows.
    return Globals::MessageSelect(App::kBackgroundStretchMsg(), App::kBackgroundStretchMsg1(),
                                  u"Cancel"_s, App::kBackgroundStretchMsg2(), App::kCancel(),
                                  App::kBackgroundStretchMsg3());
}

void AutoDictWnd::Canvas1_DropObject(const QString &file)
{
    const QImage picture = AutoBuild::readPicture(file).picture;
    if (picture.isNull())
        return; // not a picture (or one too large): nothing changes
    AutoBuild::takeDroppedPicture(picture, askFit());
    m_Canvas1->update();
}

void AutoDictWnd::LoadGraphicBtn_Action()
{
    if (loadpic != 0) {
        // The toggle's second press takes the picture away.
        loadpic = 0;
        AutoBuild::removePicture();
        m_Canvas1->update();
        return;
    }
    loadpic = 1;

    FileDialogSpec spec;
    spec.title = App::kOptionsAddGraphic();
    spec.prompt = App::kDialogGraphic();
    spec.nameFilters = {u"JPEG, PNG (*.jpg *.jpeg *.png)"_s};
    // The folder of the picture chosen last in this run, else the documents folder.
    spec.directory = Globals::currentgdir.isEmpty()
                         ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                         : QFileInfo(Globals::currentgdir).absolutePath();
    const QString file = Dialogs::current().openFileName(spec);
    if (file.isEmpty())
        return;

    const AutoBuild::PictureFile read = AutoBuild::readPicture(file);
    const QImage &picture = read.picture;
    if (picture.isNull()) {
        // A file that is no picture, or too large a one, changes nothing, so no save claims a
        // picture. The name is put in once: a "%2" in it stays as it is.
        const QString name = QFileInfo(file).fileName();
        QString why = u"\"%1\" cannot be read as a picture."_s.arg(name);
        if (read.notRegular)
            why = App::kFileNotRegular().arg(name);
        else if (read.tooLarge.isValid())
            why = App::kPictureTooLarge().arg(name, QString::number(read.tooLarge.width()),
                                              QString::number(read.tooLarge.height()));
        Globals::MessageOk(App::kOptionsAddGraphic(), why, QString());
        return;
    }
    Globals::currentgdir = file;
    Globals::Clipart = picture;
    AutoBuild::waitCursor();
    AutoBuild::answerChosenPicture(askFit());
    m_Canvas1->update();
    AutoBuild::arrowCursor();
}

void AutoDictWnd::RemoveBtn_Action()
{
    if (Globals::Clipart.isNull())
        return;
    loadpic = 0;
    AutoBuild::removePicture();
    m_Canvas1->update();
}
