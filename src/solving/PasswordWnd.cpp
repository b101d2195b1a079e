/*
 * A dialog that asks for the answer password before the solution is revealed. instance keeps a
 * single window through g_open, which closeEvent clears. showEvent runs Event_Open once to hide
 * the typing and focus the field. OK checks the entry against the puzzle's password and the master
 * password, then asks once more before emitting solutionRevealConfirmed. Each button and rejection
 * handler runs inside guarded.
 */
#include "solving/PasswordWnd.h"

#include "puzzle/Globals.h"
#include "solving/AnswerPassword.h"
#include "texts/App.h"
#include "texts/DesignFont.h"
#include "texts/Guarded.h"
#include "texts/MessageBoxes.h"
#include "texts/SelectAllField.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {
// Null when no window is open. Being a QPointer, it also turns null when the delete-on-close
// dialog is destroyed.
QPointer<PasswordWnd> g_open;
}

PasswordWnd *PasswordWnd::instance(QWidget *parent)
{
    // A request while the window is open returns that window instead of making a second one.
    if (!g_open)
        g_open = new PasswordWnd(parent);
    return g_open;
}

bool PasswordWnd::isOpen()
{
    return !g_open.isNull();
}

PasswordWnd::PasswordWnd(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(u"PasswordWnd"_s);
    // The dialog is deleted after closing, so nothing may keep using it after close; closeEvent
    // drops g_open first.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(App::kPassword1());
    setFixedSize(361, 112);
    const QFont font = designFont(u"Arial"_s, 12);

    m_staticText1 = new QLabel(App::kPassword(), this);
    m_staticText1->setObjectName(u"StaticText1"_s);
    m_staticText1->setGeometry(32, 31, 147, 20);
    m_staticText1->setAlignment(Qt::AlignCenter);

    m_passwordEF = new SelectAllField(this);
    m_passwordEF->setObjectName(u"PasswordEF"_s);
    m_passwordEF->setGeometry(171, 30, 170, 22);

    m_pushButton1 = new QPushButton(App::kManualOK(), this);
    m_pushButton1->setObjectName(u"PushButton1"_s);
    m_pushButton1->setGeometry(262, 70, 79, 22);
    m_pushButton1->setDefault(true);

    m_pushButton2 = new QPushButton(App::kCancel(), this);
    m_pushButton2->setObjectName(u"PushButton2"_s);
    m_pushButton2->setGeometry(171, 70, 79, 22);

    // The same design font goes on all four controls, since each is placed at fixed pixel
    // positions sized for it.
    for (QWidget *control :
         {static_cast<QWidget *>(m_staticText1), static_cast<QWidget *>(m_passwordEF),
          static_cast<QWidget *>(m_pushButton1), static_cast<QWidget *>(m_pushButton2)})
        control->setFont(font);
    setTabOrder(m_passwordEF, m_pushButton1);
    setTabOrder(m_pushButton1, m_pushButton2);

    connect(m_pushButton1, &QPushButton::clicked, this,
            [this] { guarded([this] { PushButton1_Action(); }); });
    connect(m_pushButton2, &QPushButton::clicked, this,
            [this] { guarded([this] { PushButton2_Action(); }); });
    // Escape and the close box end the dialog as Cancel does.
    connect(this, &QDialog::rejected, this, [this] { guarded([this] { close(); }); });
}

void PasswordWnd::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    guarded([this] {
        // showEvent runs on every show, and this flag limits Event_Open to the first.
        if (!m_opened) {
            m_opened = true;
            Event_Open();
        }
    });
}

void PasswordWnd::closeEvent(QCloseEvent *event)
{
    // A closed dialog is gone even before it is deleted: the next opening makes a new one.
    if (g_open == this)
        g_open = nullptr;
    // g_open is cleared only if it still points at this window, so a newer instance is never
    // dropped.
    QDialog::closeEvent(event);
}

void PasswordWnd::Event_Open()
{
    // Echo mode is set when the window opens, so the typed password is hidden from the first key.
    m_passwordEF->setEchoMode(QLineEdit::Password);
    m_passwordEF->setFocus();
}

void PasswordWnd::PushButton1_Action()
{
    if (!Solving::answerPasswordAccepted(m_passwordEF->text(), Globals::Playerpassword,
                                         Solving::masterPassword())) {
        Globals::MessageOk(App::kPassword2(), App::kAnswerAlert1(), QString());
        // A wrong entry is cleared and refocused so the next try starts empty; the window stays
        // open.
        m_passwordEF->clear();
        m_passwordEF->setFocus();
        return;
    }
    m_passwordEF->clear(); // the password does not stay in memory longer than needed
    // The password window closes before the confirmation box is shown.
    close();
    const qint64 answer = Globals::MessageSelect(App::kPassword1(), App::kAnswerAlert(), QString(),
                                                 App::kManualOK(), QString(), App::kCancel());
    // Only an answer of 1 emits the signal; any other answer leaves the solution hidden.
    if (answer == 1)
        emit solutionRevealConfirmed();
}

void PasswordWnd::PushButton2_Action()
{
    close();
}
