/*
 * Puts the session's current task to the user and passes the answer back. A series goes from
 * start() through answer() and nextTask() in turn; each changes the session, refreshes the texts,
 * moves the focus and speaks the new sentence. The Exercise belongs to the session and is fetched
 * anew each time, null when no series runs. Whether it waits for an answer decides which buttons
 * are enabled. Hiding the window from within the program ends the series.
 */
#include "exercisewindow.h"

#include "rs.h"
#include "wrappinglabel.h"

#include <announcer.h>
#include <captions.h>
#include <look.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QKeyEvent>
#include <QVBoxLayout>

ExerciseWindow::ExerciseWindow(TForm1& form, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_form(form)
    , m_heading(new QLabel)
    , m_question(new WrappingLabel)
    , m_verdict(new WrappingLabel)
    , m_tally(new QLabel)
    , m_zero(new QPushButton(QStringLiteral("0")))
    , m_one(new QPushButton(QStringLiteral("1")))
    , m_next(new QPushButton(tr("&Další úloha")))
    , m_end(new QPushButton(tr("&Konec procvičování")))
{
    setUpClassroomWindow(*this, "ExerciseWindow", tr("Procvičování"));
    QFont bold = m_question->font();
    bold.setBold(true);
    m_question->setFont(bold);
    m_question->setFrameShape(QFrame::StyledPanel);
    m_question->setMargin(6);
    for (QLabel* label : {m_question, m_verdict})
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_zero->setObjectName(QStringLiteral("answerZero"));
    m_one->setObjectName(QStringLiteral("answerOne"));
    m_next->setObjectName(QStringLiteral("nextTask"));
    m_end->setObjectName(QStringLiteral("endExercise"));
    // `level = level` makes a copy of its own, as a structured binding cannot be captured by name
    // before C++20. One arg() fills both places in the tooltip, so the button for 1 names answer 1
    // and key 1.
    for (auto [button, level] : {std::pair{m_zero, false}, std::pair{m_one, true}}) {
        button->setFont(labelFont(16));
        button->setAccessibleName(tr("Odpověď %1").arg(level ? 1 : 0));
        button->setToolTip(tr("Odpověď %1. Klávesa %1.").arg(level ? 1 : 0));
        connect(button, &QPushButton::clicked, this, [this, level = level] { answer(level); });
    }

    auto* answers = new QHBoxLayout;
    answers->addWidget(m_zero);
    answers->addWidget(m_one);
    answers->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_tally);
    buttons->addStretch(1);
    buttons->addWidget(m_next);
    buttons->addWidget(m_end);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_question);
    layout->addLayout(answers);
    layout->addWidget(m_verdict);
    layout->addStretch(1);
    layout->addLayout(buttons);
    m_announcer = new Announcer(this);

    connect(m_next, &QPushButton::clicked, this, &ExerciseWindow::nextTask);
    // Only closes the window: hideEvent() ends the series, so this button and the window's own
    // close control take the same path.
    connect(m_end, &QPushButton::clicked, this, &QWidget::close);
    connect(&m_form, &TForm1::sessionChanged, this, &ExerciseWindow::sessionChanged);
    resize(520, 260);
}

const Exercise* ExerciseWindow::exercise() const { return m_form.session().exercise(); }

void ExerciseWindow::start(std::uint32_t seed)
{
    m_form.session().startExercise(seed);
    refresh();
    // Has to follow refresh(), which enables the button again after the previous task: a disabled
    // widget does not accept the focus.
    m_zero->setFocus();
    m_announcer->announce(spoken(m_question->text()));
}

void ExerciseWindow::nextTask()
{
    // Without a series there is no task to follow. While a task still waits, it is the disabled
    // button that keeps the user from skipping it.
    if (!exercise())
        return;
    m_form.session().nextTask();
    refresh();
    m_zero->setFocus();
    m_announcer->announce(spoken(m_question->text()));
}

void ExerciseWindow::answer(bool level)
{
    // The keys come here without passing through the buttons, so disabling those is not enough.
    // After an answer of 0, pressing 1 changes nothing until the next task is set.
    if (!exercise() || !exercise()->waiting())
        return;
    m_form.session().answer(level);
    refresh();
    // refresh() has just disabled both answer buttons and enabled this one, so the focus moves to
    // where the user goes on.
    m_next->setFocus();
    m_announcer->announce(spoken(m_verdict->text()));
}

void ExerciseWindow::sessionChanged(unsigned what)
{
    // A demonstration begun ends the series: its window goes too.
    if ((what & Changed::Exercise) && !exercise() && isVisible())
        close();
}

void ExerciseWindow::refresh()
{
    const Exercise* e = exercise();
    // With no series the texts are empty and both answers are off. Next is then enabled, but
    // nextTask() returns at once.
    const bool waiting = e && e->waiting();
    m_heading->setText(e ? fromUtf8(e->heading()) : QString());
    m_question->setText(e ? fromUtf8(e->question()) : QString());
    m_verdict->setText(e ? fromUtf8(e->verdict()) : QString());
    m_tally->setText(e ? fromUtf8(e->tally()) : QString());
    m_zero->setEnabled(waiting);
    m_one->setEnabled(waiting);
    m_next->setEnabled(!waiting);
    m_next->setDefault(!waiting);
}

void ExerciseWindow::keyPressEvent(QKeyEvent* event)
{
    // 0 and 1 answer from anywhere in the window: no child takes them.
    if (event->modifiers() == Qt::NoModifier && (event->key() == Qt::Key_0 || event->key() == Qt::Key_1)) {
        // Key 1 gives true and key 0 gives false. A key with any modifier, the numeric keypad's
        // own included, goes to the base class instead.
        answer(event->key() == Qt::Key_1);
        return;
    }
    QWidget::keyPressEvent(event);
}

void ExerciseWindow::showEvent(QShowEvent* event)
{
    // A series the start-up options began shows as it stands.
    refresh();
    QWidget::showEvent(event);
}

void ExerciseWindow::hideEvent(QHideEvent* event)
{
    // "Konec procvičování", or the window closed: the normal view again. A
    // window the desktop minimised is hidden by the window system: its task
    // waits for it.
    if (!event->spontaneous())
        m_form.session().endExercise();
    QWidget::hideEvent(event);
}
