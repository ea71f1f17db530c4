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
constexpr QSize kOuterSize{691, 506};
// The client area under a classic frame of that outer size.
constexpr QSize kClientSize{683, 479};

// An input's button shows its level, and names it for a screen reader, which
// speaks the new name of the focused button after a press.
void showInput(QPushButton* button, const PushButton& row, const CircuitLevels& levels)
{
    button->setText(QString::fromLatin1(buttonCaption(row, levels)));
    button->setAccessibleName(QString::fromStdString(inputName(row, level(levels, *row.inverts))));
}

// The line in the drawing's corner that names the latch listening at the
// clock level `t`.
void nameListener(QLabel& line, bool t)
{
    line.setText(fromUtf8(listenerCaption(t)));
    line.adjustSize();
}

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
    m_scrollArea->setWidgetResizable(true);
    m_canvas->setMinimumSize(kContentSize);
    m_scrollArea->setWidget(m_canvas);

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

    // The top switch's timer runs from the start: its first tick finds the
    // switch already open and only disarms itself.
    Timer1.arm();

    move(kPosition);
    resize(kClientSize);
}

CircuitLevels TForm1::levels() const { return TakeLevels(m_canvas->shown()); }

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
        key->setAutoRepeat(false);
        connect(key, &QShortcut::activated, buttons[i], &QPushButton::click);
        m_letterKeys[i] = key;
    }
    const auto zoomKey = [this](const QKeySequence& sequence, auto zoomTo) {
        connect(new QShortcut(sequence, this), &QShortcut::activated, this, [this, zoomTo] { setZoom(zoomTo(zoom())); });
    };
    zoomKey(QKeySequence::ZoomIn, [](int z) { return z + 1; });
    zoomKey(QKeySequence(Qt::CTRL | Qt::Key_Equal), [](int z) { return z + 1; });
    zoomKey(QKeySequence::ZoomOut, [](int z) { return z - 1; });
    zoomKey(QKeySequence(Qt::CTRL | Qt::Key_0), [](int) { return 1; });
}

void TForm1::setZoom(int zoom)
{
    const int from = this->zoom();
    m_canvas->setZoom(zoom);
    const int to = this->zoom();
    if (from == to)
        return;
    placeButtons();
    // Grow or shrink to the drawing at this zoom, within the screen; the
    // scroll bars take over where it has no room.
    if (from == 1)
        m_clientAtOne = size();
    const QRect screen = this->screen()->availableGeometry();
    const QSize frame = frameGeometry().size() - size();
    const QSize client = (m_clientAtOne * to).boundedTo(screen.size() - frame);
    QPoint at = frameGeometry().topLeft();
    at.setX(std::max(screen.left(), std::min(at.x(), screen.right() + 1 - client.width() - frame.width())));
    at.setY(std::max(screen.top(), std::min(at.y(), screen.bottom() + 1 - client.height() - frame.height())));
    resize(client);
    move(at);
    emit zoomChanged(from, to);
}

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
}

void TForm1::setShowsListening(bool shows)
{
    m_canvas->setShowsListening(shows);
    if (shows && !m_listener) {
        m_listener = new QLabel(m_canvas);
        m_listener->setObjectName(QStringLiteral("listener"));
        placeButtons();
    }
    if (m_listener) {
        nameListener(*m_listener, levels().T);
        m_listener->setVisible(shows);
    }
}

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
    emit lookChanged();
}

void TForm1::showLevels(const CircuitLevels& levels, const ShownFlags& shown)
{
    m_canvas->setShown(shown);
    m_canvas->setGateLevels(levels);
    const Concealment* hidden = m_concealed ? &m_concealed->concealment : nullptr;
    for (auto [label, signal] : {std::pair{element("Label5"), Signal::Q}, std::pair{element("Label6"), Signal::QBar}}) {
        const std::string_view shown = shownLevel(levels, signal, hidden);
        m_canvas->setLabelText(label, QString::fromLatin1(shown.data(), qsizetype(shown.size())));
    }
    if (m_listener && m_listener->isVisible())
        nameListener(*m_listener, levels.T);
}

void TForm1::toggleInput(Signal input)
{
    ShownFlags shown = m_canvas->shown();
    const CircuitLevels before = TakeLevels(shown);
    const Pressed done = pressInput(shown, input, &m_recorder);
    showLevels(done.levels, shown);
    showInput(Button1, kPushButtons[0], done.levels);
    showInput(Button3, kPushButtons[1], done.levels);
    emit pressed(buttonInverting(input), before, done.levels);
    record(done.cause, done.levels);
}

void TForm1::pulse(std::size_t row)
{
    const Switch& which = kSwitches[row];
    ShownFlags shown = m_canvas->shown();
    drawLever(shown, which, true);
    if (!m_switchTimers[row]->arm()) {
        m_canvas->setShown(shown);
        auto* box = new QMessageBox(QMessageBox::Critical, windowTitle(),
                                    tr("Not enough timers available."),
                                    QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
        return;
    }
    const CircuitLevels before = TakeLevels(shown);
    const Pressed done = pulseSwitch(shown, which, &m_recorder);
    showLevels(done.levels, shown);
    emit pressed(buttonPulsing(row), before, done.levels);
    record(done.cause, done.levels);
}

void TForm1::conceal(const Concealment& concealment)
{
    m_concealed = Withheld{concealment, levels(), m_recorder.trace(), m_lastCause, {}};
    for (QPushButton* button : pushButtons())
        button->setEnabled(false);
    m_canvas->setConcealment(concealment);
    showLevels(levels(), m_canvas->shown());
}

void TForm1::reveal()
{
    if (!m_concealed)
        return;
    const Withheld withheld = *std::exchange(m_concealed, std::nullopt);
    m_canvas->setConcealment(Concealment{});
    showLevels(levels(), m_canvas->shown());
    for (QPushButton* button : pushButtons())
        button->setEnabled(true);
    if (withheld.release(m_history))
        emit recorded();
}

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

void TForm1::record(Cause cause, const CircuitLevels& levels)
{
    // Nothing of a concealed press reaches the record, the windows or a
    // screen reader until the answer.
    if (m_concealed) {
        m_concealed->records.emplace_back(cause, levels);
        m_lastCause = cause;
        return;
    }
    m_history.record(cause, levels);
    m_lastCause = cause;
    m_announcer->announce(QString::fromStdString(pressResult(cause, levels)));
    emit recorded();
}

void TForm1::Button1Click() { toggleInput(Signal::JK); }
void TForm1::Button3Click() { toggleInput(Signal::T); }

void TForm1::Button2Click() { pulse(0); }
void TForm1::Button4Click() { pulse(1); }

void TForm1::Button5click() { reopen(0); }
void TForm1::Button6click() { reopen(1); }

void TForm1::reopen(std::size_t row)
{
    ShownFlags shown = m_canvas->shown();
    drawLever(shown, kSwitches[row], false);
    m_canvas->setShown(shown);
    m_switchTimers[row]->disarm();
}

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
    int clearOfX = frameGeometry().left();
    for (const QPushButton* button : pushButtons())
        clearOfX = std::max(clearOfX, button->mapToGlobal(QPoint(button->width(), 0)).x());
    const auto outcome = gateLauncher.launch(frameGeometry(), clearOfX, screen()->availableGeometry());
    if (outcome == GateLauncher::Outcome::TooMany) {
        static_assert(GateLauncher::kMaxRunning == 4, "the cue names the number");
        QToolTip::showText(QCursor::pos(),
                           tr("Najednou mohou být otevřena nejvýše čtyři okna hradla NAND. "
                              "Zavřete některé z nich."),
                           m_canvas, {}, 5000);
    }
}

void TForm1::dispatchClick(std::size_t index)
{
    // Each gate runs its own handler, named in the gate table.
    if (const Gate* gate = gateAt(index))
        QMetaObject::invokeMethod(this, std::string(gate->handler).c_str(), Qt::DirectConnection);
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (std::exchange(m_shownOnce, true))
        return;
    // Where the platform draws a frame, the outer size is what was designed;
    // its size is known only once the window is on screen.
    QTimer::singleShot(0, this, &TForm1::fitOuterSize);
}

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

void TForm1::clearHistory()
{
    m_history.clear();
    emit historyCleared();
}

void TForm1::startFrom(const Start& start)
{
    const ShownFlags next = withLeversOf(start.shown, m_canvas->shown());
    const CircuitLevels levels = TakeLevels(next);
    showLevels(levels, next);
    showInput(Button1, kPushButtons[0], levels);
    showInput(Button3, kPushButtons[1], levels);
    m_history = TimingHistory(start.column, m_history.capacity());
    emit historyCleared();
}

void applyOptions(TForm1& form, const StartOptions& options)
{
    if (!options.presses.empty())
        form.startFrom(startAfter(options.presses));
    if (options.zoom != 1)
        form.setZoom(options.zoom);
    if (options.palette == 1)
        form.setColourBlind(true);
    else if (options.palette == 2)
        form.setHighContrast(true);
    if (options.digits)
        form.setShowsDigits(true);
}
