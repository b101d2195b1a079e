#pragma once

#include <QWidget>

namespace AutoBuild {

// The framed white box the picture drop area sits in.
class FramedBox final : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The background picture's drop area: shows Globals::Clipart filling the whole area, or the
// placeholder with "Drag 'n Drop". Takes dragged pictures and picture files; hands on the first
// dropped file (a picture dragged without a file is taken and ignored).
class DropArea final : public QWidget
{
    Q_OBJECT

public:
    explicit DropArea(QWidget *parent);

    // Declares the drops the area takes: pictures, then JPEG, PNG and BMP files.
    void acceptPictureDrops();

    // Whether a file's content is of a type the area takes (by content, then by name).
    static bool isAcceptedFile(const QString &file);

signals:
    void fileDropped(const QString &file);

protected:
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};

// The window's illustration, the light or the dark one as the palette is at each paint, drawn
// into the whole area.
class Illustration final : public QWidget
{
public:
    using QWidget::QWidget;

    // Whether the next paint draws the dark illustration.
    bool darkMode() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace AutoBuild
