#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class SelectAllField;

// The print options window. It keeps no state of its own: each option control stores its value
// in Globals the moment it is clicked, and only the title and the instructions wait for OK.
// OK leaves Globals::ButtonPressed empty, Cancel (also Escape and the close box) sets it to
// "Cancel". Every opening builds a new window from the designed values; it deletes itself
// when closed.
class PPrintWnd final : public QDialog
{
    Q_OBJECT

public:
    // The open window, or a new one over parent.
    static PPrintWnd *instance(QWidget *parent);
    static bool isOpen();

    QPushButton *CancelBtn() const { return m_cancelBtn; }
    QLabel *StaticText1() const { return m_staticText1; }
    QPushButton *OKBtn() const { return m_okBtn; }
    QLabel *StaticText2() const { return m_staticText2; }
    QLabel *StaticText3() const { return m_staticText3; }
    SelectAllField *EditField1() const { return m_editField1; }
    SelectAllField *EditField2() const { return m_editField2; }
    QGroupBox *GroupBox1() const { return m_groupBox1; }
    QRadioButton *RadioButton1() const { return m_radioButton1; }
    QRadioButton *RadioButton2() const { return m_radioButton2; }
    QRadioButton *RadioButton3() const { return m_radioButton3; }
    QRadioButton *RadioButton14() const { return m_radioButton14; }
    QGroupBox *GroupBox2() const { return m_groupBox2; }
    QRadioButton *RadioButton4() const { return m_radioButton4; }
    QRadioButton *RadioButton5() const { return m_radioButton5; }
    QRadioButton *RadioButton6() const { return m_radioButton6; }
    QGroupBox *GroupBox3() const { return m_groupBox3; }
    QComboBox *PopupMenu1() const { return m_popupMenu1; }
    QCheckBox *CheckBox3() const { return m_checkBox3; }
    QCheckBox *CheckBox1() const { return m_checkBox1; }
    QCheckBox *CheckBox5() const { return m_checkBox5; }

    void CancelBtn_Action();
    void OKBtn_Action();
    // Every key reaches the title field.
    bool EditField1_KeyDown(const QString &key);
    void RadioButton1_Action();
    void RadioButton2_Action();
    void RadioButton3_Action();
    void RadioButton14_Action();
    void RadioButton4_Action();
    void RadioButton5_Action();
    void RadioButton6_Action();
    void PopupMenu1_Change();
    void CheckBox3_Action();
    void CheckBox1_Action();
    void CheckBox5_Action();

    // Escape and the close box end the window as Cancel does.
    void reject() override;
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    explicit PPrintWnd(QWidget *parent);
    void _CreateControls0();
    void createTexts();
    void createHints();
    void createClueStyles();
    void createPuzzleGroup();
    void setTabOrder();
    void connectHandlers();
    void Event_Open();

    QPushButton *m_cancelBtn = nullptr;
    QLabel *m_staticText1 = nullptr;
    QPushButton *m_okBtn = nullptr;
    QLabel *m_staticText2 = nullptr;
    QLabel *m_staticText3 = nullptr;
    SelectAllField *m_editField1 = nullptr;
    SelectAllField *m_editField2 = nullptr;
    QGroupBox *m_groupBox1 = nullptr;
    QRadioButton *m_radioButton1 = nullptr;
    QRadioButton *m_radioButton2 = nullptr;
    QRadioButton *m_radioButton3 = nullptr;
    QRadioButton *m_radioButton14 = nullptr;
    QGroupBox *m_groupBox2 = nullptr;
    QRadioButton *m_radioButton4 = nullptr;
    QRadioButton *m_radioButton5 = nullptr;
    QRadioButton *m_radioButton6 = nullptr;
    QGroupBox *m_groupBox3 = nullptr;
    QComboBox *m_popupMenu1 = nullptr;
    QCheckBox *m_checkBox3 = nullptr;
    QCheckBox *m_checkBox1 = nullptr;
    QCheckBox *m_checkBox5 = nullptr;
    bool m_opened = false;
};
