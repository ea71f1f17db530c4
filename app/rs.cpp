/*
 * Builds the main window and joins its buttons, keys and timers to the session that holds the
 * circuit. Input goes one way, into the session; the session answers through showSession() with
 * bits telling what changed, and that repaints the canvas, speaks and signals other windows. A
 * pulse button also arms a timer whose tick opens the switch again. Zoom, look, digits and the
 * listener line are set on the canvas and noted in the session. A click on a gate goes by the
 * handler's name to the launcher of companion windows.
 */
#include "rs.h"

#include <announcer.h>
#include <buttons.h>
#include <captions.h>
#include <colours.h>
#include <demos.h>
#include <gates.h>
#include <listening.h>
#include <look.h>
#include <options.h>
#include <screenlimit.h>
#include <wording.h>
#include <operations.h>
#include <press.h>

#include <QCloseEvent>
#include <QCursor>
#include <QLabel>
#include <QMessageBox>
#include <QScrollArea>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QToolTip>

#include <algorithm>
#include <string>
#include <utility>

namespace {

constexpr QPoint kPosition{170, 111};
// The outer size exceeds kClientSize by 8 across and 27 down. fitOuterSize() later puts the real
// frame's measures in place of these.
constexpr QSize kOuterSize{691, 506};
// The client area under a classic frame of that outer size.
constexpr QSize kClientSize{683, 479};

// An input's button shows its level, and names it for a screen reader, which
// speaks the new name of the focused button after a press.
void showInput(QPushButton* button, const PushButton& row, const CircuitLevels& levels)
{
    // Just for rows that invert an input: row.inverts is dereferenced here without a test, so it
    // must be set.
    button->setText(QString::fromLatin1(buttonCaption(row, levels)));
    button->setAccessibleName(QString::fromStdString(inputName(row, level(levels, *row.inverts))));
}

// The line in the drawing's corner that names the latch listening at the
// clock level `t`.
void nameListener(QLabel& line, bool t)
{
    line.setText(fromUtf8(listenerCaption(t)));
    // The label is in no layout, so it must fit itself to the new text.
    line.adjustSize();
}

// Places the button for zoom 1; placeButtons() works out the other zooms from the same table. The
// parent owns the button. For an input the name given here is soon replaced by showInput(), which
// adds the level.
QPushButton* makeButton(QWidget* parent, const PushButton& row)
{
    auto* button = new QPushButton(QString::fromLatin1(buttonCaption(row, kInitialLevels)), parent);
    button->setObjectName(QString::fromLatin1(row.element));
    button->setGeometry(row.left, row.top, kButtonSide, kButtonSide);
    button->setAccessibleName(QString::fromStdString(buttonName(row)));
    const QString help = QString::fromStdString(buttonHelp(row));
    button->setAccessibleDescription(help);
    button->setToolTip(help);
    if (row.inverts)
        button->setFont(labelFont(16));
    return button;
}

} // namespace

// The order matters in places: the buttons exist before addKeys() connects keys to them and before
// the session gets its callback, since showSession() writes to the buttons. The canvas starts
// without a parent and passes to the scroll area at setWidget().
TForm1::TForm1(QWidget* parent)
    : QWidget(parent)
    , Timer1(this, kLeverMilliseconds)
    , Timer2(this, kLeverMilliseconds)
    , launchGate([this] { startCompanion(); })
    , m_canvas(new Canvas)
    , m_scrollArea(new QScrollArea(this))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("J-K klopný obvod"));
    applyClassicLook(*this, m_canvas);
    limitToScreen(*this);

    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setFocusPolicy(Qt::NoFocus);
    // The canvas grows with the window but not below its minimum size; in a smaller window the
    // scroll bars appear instead.
    m_scrollArea->setWidgetResizable(true);
    m_canvas->setMinimumSize(kContentSize);
    m_scrollArea->setWidget(m_canvas);

    // The buttons' numbers do not follow the table: rows 0 to 3 are Button1, Button3, Button2 and
    // Button4. The tab order below goes by the rows.
    Button1 = makeButton(m_canvas, kPushButtons[0]);
    Button3 = makeButton(m_canvas, kPushButtons[1]);
    showInput(Button1, kPushButtons[0], kInitialLevels);
    showInput(Button3, kPushButtons[1], kInitialLevels);
    Button2 = makeButton(m_canvas, kPushButtons[2]);
    Button4 = makeButton(m_canvas, kPushButtons[3]);
    m_announcer = new Announcer(m_canvas); // after the buttons, which a screen reader meets first
    setTabOrder(Button1, Button3);
    setTabOrder(Button3, Button2);
    setTabOrder(Button2, Button4);
    Button1->setFocus();

    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    // The handlers numbered 5 and 6 belong to no button: they are the timers' ticks, which open
    // the upper and the lower switch again.
    connect(&Timer1.timer(), &QTimer::timeout, this, &TForm1::Button5click);
    connect(&Timer2.timer(), &QTimer::timeout, this, &TForm1::Button6click);
    connect(m_canvas, &Canvas::elementClicked, this, &TForm1::dispatchClick);
    m_canvas->setContextMenuPolicy(Qt::CustomContextMenu);
    // Where the classroom windows are, for whoever has not found the menu.
    m_canvas->setToolTip(tr("Pravým tlačítkem myši nebo klávesou Menu se otevře nabídka: časový průběh, krokování, "
                            "tabulka přechodů, ukázky, zvětšení, zobrazení, uložení a tisk."));
    connect(m_canvas, &QWidget::customContextMenuRequested, this,
            [this](QPoint at) { emit menuRequested(m_canvas->mapToGlobal(at)); });

    addKeys();
    m_session.onChange([this](unsigned what) { showSession(what); });

    // The top switch's timer runs from the start: its first tick finds the
    // switch already open and only disarms itself.
    Timer1.arm();

    move(kPosition);
    resize(kClientSize);
}

CircuitLevels TForm1::levels() const { return m_session.levels(); }

// The first key can speak for the four, because setLetterKeys() switches them together. The zoom
// keys are separate and stay on.
bool TForm1::letterKeys() const { return m_letterKeys.front()->isEnabled(); }

void TForm1::setLetterKeys(bool on)
{
    for (QShortcut* key : m_letterKeys)
        key->setEnabled(on);
}

void TForm1::addKeys()
{
    // A demonstration drives the inputs from the keyboard, whichever button
    // has focus; Tab and Space keep working as they do.
    const std::array<QPushButton*, 4> buttons = pushButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        auto* key = new QShortcut(QKeySequence(int(kPushButtons[i].key)), this);
        // A key held down counts as one press; repeats would keep flipping an input.
        key->setAutoRepeat(false);
        // The key goes through click(), which does nothing on a disabled button, so the keys are
        // dead too while a concealment has the buttons disabled.
        connect(key, &QShortcut::activated, buttons[i], &QPushButton::click);
        m_letterKeys[i] = key;
    }
    // Takes a function from the present zoom to the wanted one, so a single connection serves for
    // steps and for the return to 1. The functions check no limits; setZoom() goes by what the
    // canvas reports afterwards.
    const auto zoomKey = [this](const QKeySequence& sequence, auto zoomTo) {
        connect(new QShortcut(sequence, this), &QShortcut::activated, this, [this, zoomTo] { setZoom(zoomTo(zoom())); });
    };
    zoomKey(QKeySequence::ZoomIn, [](int z) { return z + 1; });
    zoomKey(QKeySequence(Qt::CTRL | Qt::Key_Equal), [](int z) { return z + 1; });
    zoomKey(QKeySequence::ZoomOut, [](int z) { return z - 1; });
    zoomKey(QKeySequence(Qt::CTRL | Qt::Key_0), [](int) { return 1; });
}

// The zoom is read back from the canvas after setting it, and that value is what the session gets
// and what the window is sized by. If it did not change, the window is neither resized nor moved
// and no signal goes out.
void TForm1::setZoom(int zoom)
{
    const int from = this->zoom();
    m_canvas->setZoom(zoom);
    const int to = this->zoom();
    m_session.setZoom(to);
    if (from == to)
        return;
    placeButtons();
    // Grow or shrink to the drawing at this zoom, within the screen; the
    // scroll bars take over where it has no room.
    if (from == 1)
        m_clientAtOne = size();
    const QRect screen = this->screen()->availableGeometry();
    const QSize frame = frameGeometry().size() - size();
    // Reckoned from the size last had at zoom 1, so going up and down again does not drift. From
    // 683 by 479, zoom 2 wants 1366 by 958; on a free area of 1366 by 768 with a frame of 8 by 27
    // it gets 1358 by 741.
    const QSize client = (m_clientAtOne * to).boundedTo(screen.size() - frame);
    QPoint at = frameGeometry().topLeft();
    // Moves the window just as far as it must to stay on the screen. The 1 is added because
    // QRect::right() is the last pixel inside: on a screen 1920 wide from 0, a client of 1366 and
    // a frame of 8 allow x up to 546, so a window at 900 moves to 546. The left edge is applied
    // last and wins.
    at.setX(std::max(screen.left(), std::min(at.x(), screen.right() + 1 - client.width() - frame.width())));
    at.setY(std::max(screen.top(), std::min(at.y(), screen.bottom() + 1 - client.height() - frame.height())));
    resize(client);
    move(at);
    // Sent last, when the buttons are placed and the new size and position have been asked for.
    emit zoomChanged(from, to);
}

// Works from the table's values for zoom 1, not from the present geometry, so it can be repeated
// without harm. setShowsListening() uses it to place a listener line just made.
void TForm1::placeButtons()
{
    const int zoom = this->zoom();
    const std::array<QPushButton*, 4> buttons = pushButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->setGeometry(QRect(QPoint(kPushButtons[i].left, kPushButtons[i].top) * zoom,
                                      QSize(kButtonSide, kButtonSide) * zoom));
        if (kPushButtons[i].inverts)
            buttons[i]->setFont(labelFont(16 * zoom));
    }
    if (m_listener) {
        m_listener->setFont(labelFont(13 * zoom));
        m_listener->adjustSize();
        m_listener->move(kListenerLeft * zoom, kListenerMiddle * zoom - m_listener->height() / 2);
    }
}

void TForm1::setShowsDigits(bool shows)
{
    m_canvas->setShowsDigits(shows, levels());
    m_session.setDigits(shows);
}

// The line is made when first wanted, then hidden and shown, not deleted. Other code therefore
// tests m_listener for null.
void TForm1::setShowsListening(bool shows)
{
    m_session.setListening(shows);
    m_canvas->setShowsListening(shows);
    if (shows && !m_listener) {
        m_listener = new QLabel(m_canvas);
        m_listener->setObjectName(QStringLiteral("listener"));
        m_listener->setProperty(Canvas::kScreenOnly, true); // a saved picture has no pale latch to name
        placeButtons();
    }
    if (m_listener) {
        // showSession() leaves a hidden line alone, so its text may be out of date and is set anew
        // before it appears.
        nameListener(*m_listener, levels().T);
        m_listener->setVisible(shows);
    }
}

// The two special looks replace each other, and switching one off goes back to the classic look.
// The comparison matters: asking for off when this look is not on does nothing, and so does not
// cancel high contrast.
void TForm1::setColourBlind(bool colourBlind)
{
    if (colourBlind != this->colourBlind())
        setScreenLook(colourBlind ? kColourBlindLevels : kClassicLevels);
}

void TForm1::setHighContrast(bool highContrast)
{
    if (highContrast != this->highContrast())
        setScreenLook(highContrast ? kHighContrastLevels : kClassicLevels);
}

void TForm1::setScreenLook(const LevelLook& look)
{
    m_canvas->setLevelLook(look);
    // The same numbers that applyOptions() reads: 1 for colour-blind, 2 for high contrast, 0 for
    // anything else. The canvas and the session both have the new look before lookChanged() goes
    // out.
    m_session.setPalette(look == kColourBlindLevels ? 1 : look == kHighContrastLevels ? 2 : 0);
    emit lookChanged();
}

// `what` may hold several bits at once, and the blocks run in a fixed order: concealment, drawing,
// speech, then signals, so whoever receives a signal finds this window up to date.
void TForm1::showSession(unsigned what)
{
    const Concealment* hidden = m_session.concealment();
    // A null `hidden` means nothing is concealed; the canvas then gets an empty concealment, which
    // takes off the former one, and the buttons work again.
    if (what & Changed::Concealing) {
        m_canvas->setConcealment(hidden ? *hidden : Concealment{});
        for (QPushButton* button : pushButtons())
            button->setEnabled(!hidden);
    }
    // A change of concealment redraws even if no level changed, because the Q labels are worked
    // out from the levels and the concealment together.
    if (what & (Changed::Drawing | Changed::Concealing)) {
        const CircuitLevels levels = m_session.levels();
        m_canvas->setShown(m_session.shown());
        m_canvas->setGateLevels(levels);
        for (auto [label, signal] :
             {std::pair{element("Label5"), Signal::Q}, std::pair{element("Label6"), Signal::QBar}}) {
            const std::string_view shown = shownLevel(levels, signal, hidden);
            // The view is passed with its length, since a string_view need not end in a null
            // character.
            m_canvas->setLabelText(label, QString::fromLatin1(shown.data(), qsizetype(shown.size())));
        }
        showInput(Button1, kPushButtons[0], levels);
        showInput(Button3, kPushButtons[1], levels);
        if (m_listener && m_listener->isVisible())
            nameListener(*m_listener, levels.T);
    }
    // Nothing of a concealed press reaches a screen reader; the answer says
    // what the presses did.
    if ((what & Changed::Pressed) && !m_session.said().empty())
        m_announcer->announce(QString::fromStdString(m_session.said()));
    if (what & Changed::Recorded)
        emit recorded();
    if (what & Changed::Restarted)
        emit historyCleared();
    // Sent on each call with the bits unchanged, for receivers that sort them out themselves.
    emit sessionChanged(what);
}

// Turns a table row into its button's handler; mind that row 1 is Button3 and row 2 is Button2. A
// row beyond the table is ignored.
void TForm1::pressRow(std::size_t row)
{
    switch (row) {
    case 0: Button1Click(); break;
    case 1: Button3Click(); break;
    case 2: Button2Click(); break;
    case 3: Button4Click(); break;
    default: break;
    }
}

// Draws nothing itself: the session's callback brings the new level to the button and the canvas.
void TForm1::toggleInput(Signal input) { m_session.press(buttonInverting(input)); }

// `row` counts the switches, 0 or 1, and buttonPulsing() turns it into the table's row. The timer
// is armed before the press, since without a tick to come nothing would open the switch again; if
// arming fails, the session gets no press.
void TForm1::pulse(std::size_t row)
{
    if (!m_switchTimers[row]->arm()) {
        m_session.drawLever(row, true);
        auto* box = new QMessageBox(QMessageBox::Critical, windowTitle(),
                                    tr("Not enough timers available."),
                                    QMessageBox::Ok, this);
        // open() returns at once and leaves the program running, so the box lives on the heap and
        // deletes itself when closed.
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
        return;
    }
    m_session.press(buttonPulsing(row));
}

void TForm1::Button1Click() { toggleInput(Signal::JK); }
void TForm1::Button3Click() { toggleInput(Signal::T); }

void TForm1::Button2Click() { pulse(0); }
void TForm1::Button4Click() { pulse(1); }

void TForm1::Button5click() { reopen(0); }
void TForm1::Button6click() { reopen(1); }

// Disarming makes the repeating timer give one tick per press: pulse() arms it, the tick opens the
// switch and ends here.
void TForm1::reopen(std::size_t row)
{
    m_session.openLever(row);
    m_switchTimers[row]->disarm();
}

// These nine are called by name from dispatchClick(), with the names kept as text in the gate
// table. The compiler does not check them, so renaming one here means changing the table too.
void TForm1::Image2Click() { launchGate(); }
void TForm1::Image3Click() { launchGate(); }
void TForm1::Image17Click() { launchGate(); }
void TForm1::Image34Click() { launchGate(); }
void TForm1::Image35Click() { launchGate(); }
void TForm1::Image68Click() { launchGate(); }
void TForm1::Image69Click() { launchGate(); }
void TForm1::Image99Click() { launchGate(); }
void TForm1::Image100Click() { launchGate(); }

void TForm1::startCompanion()
{
    // Finds the right edge of the rightmost button in screen coordinates, starting from the
    // frame's left side. A button 50 wide at 300 gives 350, the first pixel past it.
    int clearOfX = frameGeometry().left();
    for (const QPushButton* button : pushButtons())
        clearOfX = std::max(clearOfX, button->mapToGlobal(QPoint(button->width(), 0)).x());
    // Just the outcome TooMany is told to the user here, by a tooltip at the pointer for five
    // seconds.
    const auto outcome = gateLauncher.launch(frameGeometry(), clearOfX, screen()->availableGeometry());
    if (outcome == GateLauncher::Outcome::TooMany) {
        static_assert(GateLauncher::kMaxRunning == 4, "the cue names the number");
        QToolTip::showText(QCursor::pos(),
                           tr("Najednou mohou být otevřena nejvýše čtyři okna hradla NAND. "
                              "Zavřete některé z nich."),
                           m_canvas, {}, 5000);
    }
}

// An index that is no gate gives null, and the click is dropped. The direct call runs the handler
// before invokeMethod() returns, while the temporary string with its name still exists.
void TForm1::dispatchClick(std::size_t index)
{
    // Each gate runs its own handler, named in the gate table.
    if (const Gate* gate = gateAt(index))
        QMetaObject::invokeMethod(this, std::string(gate->handler).c_str(), Qt::DirectConnection);
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // exchange() returns the former value, so the first showing goes on and later ones stop here;
    // a size the user has chosen is not undone when the window is shown again.
    if (std::exchange(m_shownOnce, true))
        return;
    // Where the platform draws a frame, the outer size is what was designed;
    // its size is known only once the window is on screen.
    QTimer::singleShot(0, this, &TForm1::fitOuterSize);
}

// Takes the real frame off the designed outer size: a frame of 2 by 30 leaves a client of 689 by
// 476. Without a frame the client size stands as it is, and at another zoom setZoom() has already
// chosen the size.
void TForm1::fitOuterSize()
{
    const QSize frame = frameGeometry().size() - size();
    if (zoom() == 1 && (frame.width() > 0 || frame.height() > 0))
        resize(kOuterSize - frame);
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    // The scroll area fills the window. Sized here rather than by a layout,
    // which would ask for its size hint and so load a font no text uses.
    m_scrollArea->setGeometry(rect());
    QWidget::resizeEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    emit closing();
    QWidget::closeEvent(event);
}

void TForm1::clearHistory() { m_session.clearHistory(); }

void TForm1::startFrom(const Start& start) { m_session.startFrom(start); }

// Touches just what differs from the defaults. With a lesson the session does not get the options
// here; the caller receives the lesson and can start it later. Without one they are applied at
// once.
Lesson applyOptions(TForm1& form, const StartOptions& options)
{
    if (options.zoom != 1)
        form.setZoom(options.zoom);
    if (options.palette == 1)
        form.setColourBlind(true);
    else if (options.palette == 2)
        form.setHighContrast(true);
    if (options.digits)
        form.setShowsDigits(true);
    // A lesson begins once the window is on screen, with its own window.
    const Lesson lesson = lessonOf(options);
    if (lesson == Lesson::None)
        form.session().apply(options);
    return lesson;
}
