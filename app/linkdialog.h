// "Odkaz na tento stav": the command line that opens the program in the
// state and view it has now, to be copied or, where the clipboard is not to
// be had, selected. While open it follows the session: a press, a zoom, a
// look, a demonstration or an exercise opened or closed.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class TForm1;

class LinkDialog : public QDialog {
    Q_OBJECT

public:
    explicit LinkDialog(TForm1& form);

    // The line as the session has it now, with nothing said yet.
    void showLink();
    // The field focused and its line chosen whole, for a copy by keys.
    void takeFocus();
    // The line again after a change; chosen whole if it was.
    void follow();

private:
    void copy();
    QString line() const;

    TForm1& m_form;
    QLineEdit* m_field;
    QLabel* m_said;
};
