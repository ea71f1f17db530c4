// "Procvičování": the main window's session sets each task on its circuit,
// its presses made with the answer concealed; this window shows the
// question and waits for 0 or 1, then the verdict and the tally. Keys 0 and
// 1 answer, Enter goes on.
#pragma once

#include <exercise.h>

#include <QWidget>

#include <optional>

class Announcer;
class QLabel;
class QPushButton;
class TForm1;

class ExerciseWindow : public QWidget {
    Q_OBJECT

public:
    ExerciseWindow(TForm1& form, QWidget* parent);

    // A new series of tasks from `seed`, its first task set at once. It
    // runs until the window is closed or hidden; minimised, it waits.
    void start(std::uint32_t seed);
    bool running() const { return exercise() && isVisible(); }
    const Exercise* exercise() const;
    void answer(bool level);
    void nextTask();

    QLabel* question() const { return m_question; }
    QLabel* verdict() const { return m_verdict; }
    QLabel* tally() const { return m_tally; }
    QPushButton* answerButton(bool level) const { return level ? m_one : m_zero; }
    QPushButton* nextButton() const { return m_next; }
    QPushButton* endButton() const { return m_end; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void sessionChanged(unsigned what);
    void refresh();

    TForm1& m_form;
    QLabel* m_heading;
    QLabel* m_question;
    QLabel* m_verdict;
    QLabel* m_tally;
    QPushButton* m_zero;
    QPushButton* m_one;
    QPushButton* m_next;
    QPushButton* m_end;
    Announcer* m_announcer;
};
