// "Ukázky": the demonstrations, a step at a time. The window lists them,
// says what to press and what to watch, rings the button on the drawing,
// and after each press says what happened; Back and Next move between the
// steps, setting the circuit's levels to each step's start. The player is
// the main window's session's; the window shows it and follows its changes.
#pragma once

#include <demos.h>

#include <QWidget>

class Announcer;
class QLabel;
class QListWidget;
class QPushButton;
class TForm1;

class DemoWindow : public QWidget {
    Q_OBJECT

public:
    DemoWindow(TForm1& form, QWidget* parent);

    // Starts demonstration `index` from its first step.
    void startDemo(std::size_t index);

    const DemoPlayer& player() const;
    QListWidget* list() const { return m_list; }
    QLabel* instruction() const { return m_instruction; }
    QLabel* outcome() const { return m_outcome; }
    QPushButton* backButton() const { return m_back; }
    QPushButton* pressButton() const { return m_press; }
    QPushButton* nextButton() const { return m_next; }
    QPushButton* raceButton() const { return m_race; }

signals:
    // "Proč master–slave?" is asked for.
    void raceRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void sessionChanged(unsigned what);
    void back();
    void next();
    // Shows the player's view; says the new sentence to a screen reader.
    void refresh(bool announce);

    TForm1& m_form;
    QListWidget* m_list;
    QLabel* m_title;
    QLabel* m_intro;
    QLabel* m_progress;
    QLabel* m_instruction;
    QLabel* m_outcome;
    QLabel* m_levels;
    QLabel* m_listener;
    QPushButton* m_back;
    QPushButton* m_press;
    QPushButton* m_next;
    QPushButton* m_race;
    Announcer* m_announcer;
};
