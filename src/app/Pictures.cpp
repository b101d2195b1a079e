/*
 * Loads each named picture from the resource folder on first request and keeps it for the rest of
 * the run, or until forgetAll empties the cache. Every accessor passes a base name and a density
 * count to cached, which builds the list of candidate files and stores a successful load in that
 * name's map slot. A load that gives no picture returns nullptr and stores nothing, so the next
 * request for that name tries the files again. The resource folder is the one Texts uses.
 */
#include "app/Pictures.h"

#include "texts/ResourceFolder.h"

#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// One cache slot per picture name; a slot holds a picture once its files gave one.
std::map<QString, std::unique_ptr<Picture>> &pictureSlots()
{
    // A function-local static, built on the first call.
    static std::map<QString, std::unique_ptr<Picture>> held;
    return held;
}

const Picture *cached(const QString &name, int densities)
{
    // operator[] makes an empty slot for a new name, so a name whose files failed keeps an empty
    // slot and is loaded again next time.
    std::unique_ptr<Picture> &slot = pictureSlots()[name];
    if (slot)
        return slot.get();
    QStringList files{name + u".png"_s};
    for (int density = 2; density <= densities; ++density)
        files.append(name + u"@%1x.png"_s.arg(density));
    Picture picture = Picture::load(Pictures::resourceFolder(), files);
    if (picture.isNull())
        return nullptr;
    // The picture lives behind its own unique_ptr, so its address is stable while the map changes;
    // pointers handed out must not be used after forgetAll.
    slot = std::make_unique<Picture>(std::move(picture));
    return slot.get();
}

} // namespace

QString Pictures::resourceFolder()
{
    return Texts::resourceFolder();
}

void Pictures::setResourceFolder(const QString &folder)
{
    // Moves the folder for texts and pictures alike; pictures already cached stay as they were.
    Texts::setResourceFolder(folder);
}

void Pictures::forgetAll()
{
    // After this, each accessor loads again from the current resource folder.
    pictureSlots().clear();
}

const Picture *SaveIcon2()
{
    return cached(u"SaveIcon2"_s, 2);
}
const Picture *Hat1024()
{
    return cached(u"Hat1024"_s, 2);
}
const Picture *quorlinlogo()
{
    return cached(u"quorlinlogo"_s, 2);
}
const Picture *QuorPHat60x601x()
{
    return cached(u"QuorPHat60x601x"_s, 3);
}
const Picture *CartoonQuorlin()
{
    return cached(u"CartoonQuorlin"_s, 1);
}
const Picture *CartoonQuorlin2()
{
    return cached(u"CartoonQuorlin2"_s, 1);
}
const Picture *LoadGraphicPic()
{
    return cached(u"LoadGraphicPic"_s, 2);
}
const Picture *NewFile_32()
{
    return cached(u"NewFile_32"_s, 2);
}
const Picture *OpenFile_32()
{
    return cached(u"OpenFile_32"_s, 2);
}
const Picture *Save_32()
{
    return cached(u"Save_32"_s, 2);
}
const Picture *Mark_32()
{
    return cached(u"Mark_32"_s, 2);
}
const Picture *Clear_32()
{
    return cached(u"Clear_32"_s, 2);
}
const Picture *ClearAll_32()
{
    return cached(u"ClearAll_32"_s, 2);
}
const Picture *TimerOn_32()
{
    return cached(u"TimerOn_32"_s, 2);
}
const Picture *TimerOff_32()
{
    return cached(u"TimerOff_32"_s, 2);
}
const Picture *Print_32()
{
    return cached(u"Print_32"_s, 2);
}
const Picture *ImageRemove_32()
{
    return cached(u"ImageRemove_32"_s, 2);
}
