/*
 * Shows the current demonstration step held by the main window's session and hands the user's
 * choices back to it. The list and the Back and Next buttons call the session, then refresh()
 * reads the whole DemoView again; changes made elsewhere come in through sessionChanged(). No step
 * is remembered here, so the window cannot drift from the player. Showing and hiding the window
 * turn the session's following of the demonstration on and off, and the ring on the drawing goes
 * with them.
 */
#include "demowindow.h"

#include "rs.h"
#include "wrappinglabel.h"

#include <announcer.h>
#include <captions.h>
#include <listening.h>
#include <look.h>
#include <wording.h>

#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

DemoWindow::DemoWindow(TForm1& form, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_form(form)
    , m_list(new QListWidget)
    , m_title(new QLabel)
    , m_intro(new WrappingLabel)
    , m_progress(new QLabel)
    , m_instruction(new WrappingLabel)
    , m_outcome(new WrappingLabel)
    , m_levels(new WrappingLabel)
    , m_listener(new WrappingLabel)
    , m_back(new QPushButton(tr("◀ &Zpět")))
    , m_press(new QPushButton)
    , m_next(new QPushButton(tr("&Další ▶")))
    , m_race(new QPushButton(tr("Proč &master–slave?…")))
{
    setUpClassroomWindow(*this, "DemoWindow", tr("Ukázky"));

    m_list->setAccessibleName(tr("Ukázky"));
    for (const Demo& demo : demos())
        m_list->addItem(fromUtf8(translated("demos", demo.title)));
    // The widest title, the frame on both sides and 8 spare pixels. The rows must be in the list
    // by now, as the hint is measured from them.
    m_list->setMaximumWidth(m_list->sizeHintForColumn(0) + 2 * m_list->frameWidth() + 8);

    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_instruction->setFont(bold);
    m_instruction->setFrameShape(QFrame::StyledPanel);
    m_instruction->setMargin(6);
    for (QLabel* label : {m_intro, m_instruction, m_outcome, m_levels, m_listener})
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_back->setObjectName(QStringLiteral("demoBack"));
    m_press->setObjectName(QStringLiteral("demoPress"));
    m_next->setObjectName(QStringLiteral("demoNext"));
    m_race->setObjectName(QStringLiteral("demoRace"));
    m_race->setToolTip(tr("Obyčejná závora J-K kmitá, dokud je T = 1; vedle ní obvod master–slave."));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_back);
    buttons->addWidget(m_race);
    buttons->addStretch(1);
    buttons->addWidget(m_press);
    buttons->addWidget(m_next);

    auto* steps = new QVBoxLayout;
    steps->addWidget(m_title);
    steps->addWidget(m_intro);
    steps->addWidget(m_progress);
    steps->addWidget(m_instruction);
    steps->addWidget(m_outcome);
    steps->addStretch(1);
    steps->addWidget(m_levels);
    steps->addWidget(m_listener);
    steps->addLayout(buttons);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(steps, 1);
    m_announcer = new Announcer(this);

    // Choosing the demonstration that already runs does not restart it: with number 2 running, row
    // 2 is ignored and row 0 starts number 0. Row -1 means that no row is current.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && (!player().running() || std::size_t(row) != player().demoIndex()))
            startDemo(std::size_t(row));
    });
    connect(m_back, &QPushButton::clicked, this, &DemoWindow::back);
    connect(m_next, &QPushButton::clicked, this, &DemoWindow::next);
    connect(m_race, &QPushButton::clicked, this, &DemoWindow::raceRequested);
    // The cue is read at the click, since it changes from step to step. Clicking the main window's
    // own button makes this press the same as one made there.
    connect(m_press, &QPushButton::clicked, this, [this] {
        if (const std::optional<std::size_t> cue = m_form.session().demoView().cue)
            m_form.pushButtons()[*cue]->click();
    });
    connect(&m_form, &TForm1::sessionChanged, this, &DemoWindow::sessionChanged);

    refresh(false);
    resize(620, 360);
}

const DemoPlayer& DemoWindow::player() const { return m_form.session().demo(); }

void DemoWindow::startDemo(std::size_t index)
{
    m_form.session().startDemo(index);
    // Needed when the window is hidden, as sessionChanged() then returns before it shows anything.
    refresh(false);
}

void DemoWindow::sessionChanged(unsigned what)
{
    // A hidden window may fall behind, because showEvent() refreshes it in full.
    if (!isVisible())
        return;
    // An exercise begun: the demonstrations would say what its task hides.
    if ((what & Changed::Demo) && !m_form.session().demoFollows()) {
        close();
        return;
    }
    // `what` is a set of bits. A new demonstration state is spoken; a change of the drawing alone
    // only updates the texts, and when both bits are set one spoken refresh does for both.
    if (what & Changed::Demo)
        refresh(true);
    else if (what & Changed::Drawing)
        refresh(false);
}

void DemoWindow::back()
{
    m_form.session().demoBack();
    refresh(false);
}

void DemoWindow::next()
{
    m_form.session().demoNext();
    refresh(false);
}

void DemoWindow::refresh(bool announce)
{
    const CircuitLevels now = m_form.levels();
    const DemoView view = m_form.session().demoView();
    if (player().running()) {
        // Moving the selection to match the player must not count as the user choosing a row,
        // which is what currentRowChanged stands for.
        const QSignalBlocker quiet(m_list);
        m_list->setCurrentRow(int(player().demoIndex()));
    }
    m_title->setText(fromUtf8(view.title));
    m_intro->setText(fromUtf8(view.intro));
    m_progress->setText(fromUtf8(view.progress));
    m_instruction->setText(fromUtf8(view.instruction));
    m_outcome->setText(fromUtf8(view.outcome));
    m_outcome->setVisible(!view.outcome.empty());
    m_levels->setText(fromUtf8(view.levels));
    m_listener->setText(fromUtf8(listenerSentence(now)));
    m_back->setEnabled(view.canBack);
    m_next->setEnabled(view.canNext);
    m_race->setVisible(view.offersRace);
    m_press->setVisible(view.cue.has_value());
    // The cue is one index with three uses: the caption from kPushButtons here, the button clicked
    // by the constructor's handler, and the ring on the canvas. Their orders have to agree.
    if (view.cue) {
        m_press->setText(tr("&Stisknout %1").arg(fromUtf8(buttonName(kPushButtons[*view.cue]))));
        m_press->setDefault(true);
    } else {
        m_next->setDefault(view.canNext);
    }
    m_form.canvas()->setCuedButton(isVisible() ? view.cue : std::nullopt);
    if (announce && isVisible())
        m_announcer->announce(fromUtf8(view.said));
}

void DemoWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Presses made while the window was closed are not the demonstration's:
    // it goes on from where it stood.
    m_form.session().followDemo(true);
    // Comes after followDemo(), so that the view shown and spoken is the one the session has once
    // it follows again.
    refresh(true);
}

void DemoWindow::hideEvent(QHideEvent* event)
{
    // The ring goes on every hide, minimising included, and showEvent() brings it back through
    // refresh(). Following stops only when the program itself hides the window, which is a hide
    // that is not spontaneous.
    m_form.canvas()->setCuedButton(std::nullopt);
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        m_form.session().followDemo(false);
}
