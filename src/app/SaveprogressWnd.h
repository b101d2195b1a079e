#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QTimer;

// The small notice that confirms a written Save: "Crossword Save Successful!" beside the save
// icon. It floats above the main window, asks for nothing and closes itself 1500 ms after it
// was created; closing it destroys it.
class SaveprogressWnd : public QWidget
{
    Q_OBJECT

public:
    // The open notice; when none is open a new one is created, visible, centred over the main
    // window, its timer running.
    static SaveprogressWnd &get();
    static bool exists();

    QLabel *StaticText1() const { return m_StaticText1; }
    QTimer *Timer1() const { return m_Timer1; }
    QLabel *ImageWell1() const { return m_ImageWell1; }

    void Timer1_Action();

private:
    explicit SaveprogressWnd(QWidget *parent);

    void Layout();
    void CreateControls();
    void _CreateControls0();

    QLabel *m_StaticText1 = nullptr;
    QTimer *m_Timer1 = nullptr;
    QLabel *m_ImageWell1 = nullptr;

    static QPointer<SaveprogressWnd> s_window;
};
