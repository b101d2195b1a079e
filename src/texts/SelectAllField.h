#pragma once

#include <QLineEdit>

// The text field of the program's small dialogs. It adds nothing: Edit > Select All and the
// other editing commands are the line edit's own.
class SelectAllField : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;
};
