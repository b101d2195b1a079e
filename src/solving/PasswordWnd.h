#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class SelectAllField;

// The answer password dialog: asks for the puzzle's answer password before the whole solution
// shows for a moment. An accepted password closes it and, once the player accepts the cost,
// emits solutionRevealConfirmed; the main window then reveals and counts the peek. A wrong
// password is refused and the field emptied for another try. Not modal; it deletes itself
// when closed, so each opening starts with an empty field.
class PasswordWnd final : public QDialog
{
    Q_OBJECT

public:
    // The open dialog, or a new one over parent.
    static PasswordWnd *instance(QWidget *parent);
    static bool isOpen();

    QLabel *StaticText1() const { return m_staticText1; }
    SelectAllField *PasswordEF() const { return m_passwordEF; }
    QPushButton *PushButton1() const { return m_pushButton1; }
    QPushButton *PushButton2() const { return m_pushButton2; }

    void PushButton1_Action(); // OK
    void PushButton2_Action(); // Cancel

signals:
    void solutionRevealConfirmed();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    explicit PasswordWnd(QWidget *parent);
    void Event_Open();

    QLabel *m_staticText1 = nullptr;
    SelectAllField *m_passwordEF = nullptr;
    QPushButton *m_pushButton1 = nullptr;
    QPushButton *m_pushButton2 = nullptr;
    bool m_opened = false;
};
