/*
 * Shows the race simulation that the session owns and drives it by button, key and timer. A press,
 * a pulse and a step take the same course: the session changes its simulation, refresh() reads the
 * result back into the views, the announcer speaks, and pace() starts or stops the timer. The
 * views keep what they last showed, merely to tell whether a repaint is needed. The two SVG
 * pictures are read in parts for one look and one set of label widths, and a step then just
 * chooses which parts are painted.
 */
#include "racewindow.h"

#include "rs.h"
#include "wrappinglabel.h"

#include <announcer.h>
#include <captions.h>
#include <labels.h>
#include <look.h>
#include <qtscene.h>
#include <svg.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The main window's table row for the button that inverts this input, so that setLevels() names
// the latch's buttons in the same words as the main window's.
const PushButton& rowOf(Signal input) { return kPushButtons[buttonInverting(input)]; }

// The flip-flop is drawn as the main window would draw it, its labels as
// wide as the main window lays them out.
std::array<int, kLabels.size()> labelWidths(const Canvas& canvas)
{
    // Indexed by label slot, in the order of kLabelElements. readPictures() compares the whole
    // array with the last one to see whether the circuit must be read again.
    std::array<int, kLabels.size()> widths{};
    for (std::size_t slot = 0; slot < kLabels.size(); ++slot)
        widths[slot] = canvas.labelBox(kLabelElements[slot]).width();
    return widths;
}

} // namespace

// Button i belongs to input i of the picture. inputButton() takes index 0 for J=K and 1 for T, so
// latchPicture() has to list its inputs in that order.
LatchView::LatchView(QWidget* parent)
    : QWidget(parent)
    , m_picture(latchPicture(kPlainLatchStart))
{
    setAccessibleName(tr("Obyčejná závora J-K"));
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        const Signal input = m_picture.inputs[i].input;
        auto* button = new QPushButton(this);
        button->setObjectName(input == Signal::JK ? QStringLiteral("latchJK") : QStringLiteral("latchT"));
        button->setToolTip(tr("Obrátí úroveň %1 obou obvodů. Klávesa %2.")
                               .arg(signalLabel(input), input == Signal::JK ? QStringLiteral("J") : QStringLiteral("T")));
        connect(button, &QPushButton::clicked, this, [this, input] { emit inputPressed(input); });
        m_buttons[i] = button;
    }
    // m_levels is still empty here, so this first call gets past the comparison in setLevels() and
    // gives the buttons their texts and names.
    setLevels(kPlainLatchStart, kClassicLevels);
    place();
}

// Renews the picture, the look and the buttons' texts. The buttons' places are left alone: they
// are set by place(), which runs at construction and on a new scale.
void LatchView::setLevels(const PlainLatchLevels& levels, const LevelLook& look)
{
    // An empty m_levels equals no levels, so the first call goes through. Later a step that leaves
    // the latch and the look as they were costs no repaint.
    if (m_levels == levels && m_look == look)
        return;
    m_levels = levels;
    m_picture = latchPicture(levels);
    m_look = look;
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        const LatchPicture::Input& input = m_picture.inputs[i];
        m_buttons[i]->setText(QString::fromLatin1(ReadoutText(input.level)));
        m_buttons[i]->setAccessibleName(fromUtf8(inputName(rowOf(input.input), input.level)));
    }
    update();
}

// A scale below 1 counts as 1, which keeps the widget from shrinking to nothing. m_scale is set
// before place(), which multiplies by it.
void LatchView::setScale(int scale)
{
    m_scale = std::max(1, scale);
    place();
    updateGeometry();
    update();
}

void LatchView::place()
{
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        const Rect& r = m_picture.inputs[i].button;
        // The picture's rectangles are in layout pixels; a button at left 10 stands at 20 when the
        // scale is 2. They are multiplied afresh from the picture, so repeated zooming adds up no
        // error.
        m_buttons[i]->setGeometry(r.left * m_scale, r.top * m_scale, r.width * m_scale, r.height * m_scale);
        m_buttons[i]->setFont(labelFont(16 * m_scale));
    }
    setFixedSize(sizeHint());
}

QSize LatchView::sizeHint() const
{
    return {LatchPicture::kSize.width * m_scale, LatchPicture::kSize.height * m_scale};
}

void LatchView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Every layout pixel a block of whole device pixels, as the main drawing.
    const int ratio = std::max(1, qRound(devicePixelRatioF()));
    // The frame is made in device pixels and the image then told its ratio: at scale 2 on a screen
    // of ratio 2 a layout pixel becomes 4 device pixels, yet still takes 2 units of the painter,
    // in step with the buttons and texts. A ratio of 1.5 is rounded to 2 and the painter scales
    // the image down.
    Frame frame = latchFrame(m_picture, m_scale * ratio, m_look, PixelOrder::NativeArgb);
    QImage image = frameImage(frame);
    image.setDevicePixelRatio(ratio);
    painter.drawImage(0, 0, image);
    painter.setPen(palette().color(QPalette::WindowText));
    for (const LatchPicture::Text& text : m_picture.texts) {
        painter.setFont(labelFont(text.pixelSize * m_scale));
        painter.setPen(text.black ? QColor(Qt::black) : palette().color(QPalette::WindowText));
        // drawText() wants the baseline, while the box gives the top. The distance between them is
        // added in layout pixels, before the scale is applied to both.
        painter.drawText(text.box.left * m_scale, (text.box.top + baselineBelowTop(text.pixelSize)) * m_scale,
                         fromUtf8(text.text));
    }
}

SvgView::SvgView(QSize natural, QWidget* parent)
    : QWidget(parent)
    , m_natural(natural)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// Wraps each part in the common opening and closing text, making it an SVG document of its own.
// All parts end up hidden, so a caller has to follow with setShown() or the widget stays empty.
void SvgView::setParts(const SvgParts& parts)
{
    m_parts.clear();
    for (const std::string& part : parts.parts)
        m_parts.push_back(paper().svgPicture(QByteArray::fromStdString(parts.open + part + parts.close)));
    m_shown.assign(m_parts.size(), false);
    update();
}

// `shown` needs an entry for each part, in the parts' order, because paintEvent() looks it up by
// the part's index.
void SvgView::setShown(const std::vector<bool>& shown)
{
    // A step often leaves one of the pictures as it was.
    if (shown == m_shown)
        return;
    m_shown = shown;
    update();
}

// Multiplied before it is divided, so that whole numbers do not lose the proportion: a natural 400
// by 300 at width 200 gives 200 * 300 / 400 = 150. The natural width must not be 0.
int SvgView::heightForWidth(int width) const { return width * m_natural.height() / m_natural.width(); }

void SvgView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // As large as fits, in proportion, at the top left.
    QSizeF size = m_natural;
    // The tighter side decides: a natural 400 by 300 in a widget of 800 by 450 becomes 600 by 450,
    // with the rest left free on the right.
    size.scale(QSizeF(this->size()), Qt::KeepAspectRatio);
    const QRectF bounds(QPointF(0, 0), size);
    // The parts share one rectangle, so they fall into register, and a later part is painted over
    // an earlier one.
    for (std::size_t i = 0; i < m_parts.size(); ++i)
        if (m_shown[i])
            m_parts[i]->render(painter, bounds);
}

const RaceSimulation& RaceWindow::simulation() const { return m_form.session().race(); }

// The widgets are made without a parent and pass to this window with the layouts. The connections
// come before the first setPaused() and refresh(), which set the texts that depend on state. The
// timer does not start here, as the window is not yet visible.
RaceWindow::RaceWindow(TForm1& form, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_form(form)
    , m_latch(new LatchView)
    , m_circuit(new SvgView(QSize(kDiagramSize.width * 4 / 5, kDiagramSize.height * 4 / 5)))
    , m_chart(new SvgView(QSize(RaceChartGeometry::kWidth, RaceChartGeometry::kHeight)))
    , m_latchSentence(new WrappingLabel)
    , m_circuitSentence(new WrappingLabel)
    , m_count(new QLabel)
    , m_pause(new QPushButton)
    , m_step(new QPushButton(tr("&Krok")))
    , m_pulse(new QPushButton(tr("&Impuls T")))
    , m_pulseDelays(new QSpinBox)
{
    setUpClassroomWindow(*this, "RaceWindow", tr("Proč master–slave?"));
    m_circuit->setAccessibleName(tr("Master–slave z devíti hradel"));
    m_chart->setAccessibleName(tr("Časový průběh obyčejné závory"));
    // The chart keeps its natural size, and the circuit's column alone has a stretch factor, so
    // the room gained by widening the window goes to the circuit.
    m_chart->setFixedSize(m_chart->sizeHint());
    m_pause->setObjectName(QStringLiteral("racePause"));
    m_step->setObjectName(QStringLiteral("raceStep"));
    m_step->setToolTip(tr("Posune oba obvody o jedno zpoždění hradla."));
    m_pulse->setObjectName(QStringLiteral("racePulse"));
    m_pulse->setToolTip(tr("Nastaví T = 1 na zvolený počet zpoždění hradla; pak T samo klesne. Klávesa I."));
    m_pulseDelays->setObjectName(QStringLiteral("racePulseDelays"));
    // The range bounds what pulse() can hand to the session, as the value is passed on unchecked.
    m_pulseDelays->setRange(kRacePulseLeast, kRacePulseMost);
    m_pulseDelays->setValue(kRacePulseUsual);
    m_pulseDelays->setAccessibleName(tr("Délka impulsu T ve zpožděních hradla"));
    auto* pulseUnit = new QLabel(tr("zpoždění hradla"));
    pulseUnit->setBuddy(m_pulseDelays);
    m_latchSentence->setObjectName(QStringLiteral("latchSentence"));
    m_circuitSentence->setObjectName(QStringLiteral("circuitSentence"));
    for (QLabel* label : {m_latchSentence, m_circuitSentence})
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    QFont bold = font();
    bold.setBold(true);
    auto heading = [&bold](const QString& text) {
        auto* label = new WrappingLabel;
        label->setText(text);
        label->setFont(bold);
        return label;
    };

    auto* latchColumn = new QVBoxLayout;
    latchColumn->addWidget(heading(tr("Obyčejná závora J-K, řízená úrovní hodin")));
    latchColumn->addWidget(m_latch);
    latchColumn->addWidget(m_latchSentence);
    latchColumn->addWidget(m_chart);
    latchColumn->addStretch(1);
    auto* circuitColumn = new QVBoxLayout;
    circuitColumn->addWidget(heading(tr("Master–slave z devíti hradel, se stejnými vstupy")));
    circuitColumn->addWidget(m_circuit, 1);
    circuitColumn->addWidget(m_circuitSentence);

    auto* columns = new QHBoxLayout;
    columns->addLayout(latchColumn);
    columns->addLayout(circuitColumn, 1);

    auto* controls = new QHBoxLayout;
    controls->addWidget(m_pause);
    controls->addWidget(m_step);
    controls->addWidget(m_count);
    controls->addStretch(1);
    controls->addWidget(m_pulse);
    controls->addWidget(m_pulseDelays);
    controls->addWidget(pulseUnit);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(controls);
    m_announcer = new Announcer(this);

    connect(m_latch, &LatchView::inputPressed, this, &RaceWindow::press);
    // The keys call the same press() as the latch's buttons, so a key and a click are spoken and
    // paced alike.
    for (auto [key, input] : {std::pair{Qt::Key_J, Signal::JK}, std::pair{Qt::Key_T, Signal::T}})
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this, [this, input = input] {
            press(input);
        });
    connect(m_pause, &QPushButton::clicked, this, [this] { setPaused(!m_paused); });
    connect(m_step, &QPushButton::clicked, this, [this] { step(true); });
    connect(m_pulse, &QPushButton::clicked, this, &RaceWindow::pulse);
    // Disabling the button in refresh() does not silence this shortcut, so it asks canPulse()
    // itself.
    connect(new QShortcut(QKeySequence(Qt::Key_I), this), &QShortcut::activated, this, [this] {
        if (simulation().canPulse())
            pulse();
    });
    m_timer.setInterval(kRaceStepMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, [this] { step(false); });

    setPaused(false);
    refresh();
    resize(980, 560);
}

// The session comes first, since refresh() and the announcement read what the press made of the
// simulation. pace() comes last: a press may set a resting circuit moving again, and the timer had
// stopped.
void RaceWindow::press(Signal input)
{
    m_form.session().racePress(input);
    refresh();
    m_announcer->announce(spoken(fromUtf8(simulation().news())));
    pace();
}

void RaceWindow::pulse()
{
    m_form.session().racePulse(m_pulseDelays->value());
    refresh();
    m_announcer->announce(spoken(fromUtf8(simulation().news())));
    pace();
}

// A step by hand is spoken whatever it did, so the user hears that the button worked. A step by
// the timer speaks just when there is news, or speech would fall behind the ticks. The closing
// pace() stops the timer once nothing moves.
void RaceWindow::step(bool byHand)
{
    m_form.session().raceStep();
    refresh();
    if (byHand)
        m_announcer->announce(spoken(fromUtf8(simulation().stepSaid())));
    else if (!simulation().news().empty())
        m_announcer->announce(spoken(fromUtf8(simulation().news())));
    pace();
}

// Also gives the button its first text, when the constructor calls it with false.
void RaceWindow::setPaused(bool paused)
{
    m_paused = paused;
    m_pause->setText(paused ? tr("▶ &Pokračovat") : tr("&Pozastavit"));
    m_pause->setToolTip(paused ? tr("Kroky poběží samy, několik za sekundu.")
                               : tr("Zastaví kroky; tlačítko Krok je pak posouvá po jednom."));
    pace();
}

// May be called at any time, and is called after whatever could change one of its three
// conditions. A timer already running is left alone: starting it again would begin its interval
// anew, and quick presses would put off the next step.
void RaceWindow::pace()
{
    if (!m_paused && isVisible() && simulation().running()) {
        if (!m_timer.isActive())
            m_timer.start();
    } else {
        m_timer.stop();
    }
}

void RaceWindow::readPictures()
{
    const LevelLook& look = m_form.screenLook();
    const std::array<int, kLabels.size()> widths = labelWidths(*m_form.canvas());
    // m_picturesLook is empty until the first call, so the first call reads the pictures. After
    // that an ordinary step returns here and saves parsing the SVG again.
    if (m_picturesLook == look && m_picturesWidths == widths)
        return;
    m_picturesLook = look;
    m_picturesWidths = widths;
    m_circuit->setParts(circuitParts(look, widths, labelFont(16).families().last().toStdString()));
    m_chart->setParts(raceChartParts(look));
}

// readPictures() has to run before the setShown() calls: new parts begin hidden, and the other
// order would leave both pictures blank after a change of look. The sentences serve twice, as
// visible text and as the pictures' descriptions for a screen reader.
void RaceWindow::refresh()
{
    readPictures();
    const QString latchSentence = fromUtf8(simulation().latchSentence());
    const QString circuitSentence = fromUtf8(simulation().circuitSentence());
    m_latch->setLevels(simulation().latch(), m_form.screenLook());
    m_latch->setAccessibleDescription(latchSentence);
    m_circuit->setShown(circuitPartsShown(simulation().circuitShown()));
    m_circuit->setAccessibleDescription(circuitSentence);
    m_chart->setShown(raceChartPartsShown(simulation().samples()));
    m_latchSentence->setText(latchSentence);
    m_circuitSentence->setText(circuitSentence);
    m_count->setText(fromUtf8(simulation().stepCount()));
    m_pulse->setEnabled(simulation().canPulse());
}

// The latch and the chart take the new zoom itself, not the change. The chart's sizeHint() stays
// at the natural size, so going from 2 to 3 gives three times natural, not six.
void RaceWindow::setZoom(int from, int to)
{
    zoomWindow(*this, from, to);
    m_latch->setScale(to);
    m_chart->setFixedSize(m_chart->sizeHint() * to);
}

// refresh() suffices, because readPictures() notices the new look and setLevels() compares the
// look as well as the levels.
void RaceWindow::followLook() { refresh(); }

// Opens the way for the timer: isVisible() is already true when this event arrives, so pace()
// resumes a race that was still moving.
void RaceWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    pace();
}

void RaceWindow::hideEvent(QHideEvent* event)
{
    // Closed, it waits where it stood.
    m_timer.stop();
    QWidget::hideEvent(event);
}
