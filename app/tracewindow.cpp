#include "tracewindow.h"

#include <captions.h>
#include <colours.h>
#include <gates.h>
#include <look.h>

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStaticText>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include "wrappinglabel.h"

namespace {

constexpr std::size_t kFirstBandEnd = 7; // JK to SlaveInBottom
constexpr int kColumns = 7;
constexpr int kGateColumn = 1;
constexpr int kResultColumn = 4;

// Draws each cell, grid line and all, from a picture of it made once: the
// traces of a clock press alternate between a few texts, and laying out and
// rasterising them afresh on every repaint is most of what a press costs the
// window. The table draws no grid and no row panels of its own.
class CachedTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const qreal ratio = painter->device()->devicePixelRatioF();
        if (m_font != option.font || m_ratio != ratio || m_palette != option.palette.cacheKey() ||
            m_pictures.size() > kMostPictures) {
            m_font = option.font;
            m_ratio = ratio;
            m_palette = option.palette.cacheKey();
            m_grid = QColor::fromRgba(QRgb(option.widget->style()->styleHint(QStyle::SH_Table_GridLineColor,
                                                                              &option, option.widget)));
            m_pictures.clear();
        }
        const bool selected = option.state & QStyle::State_Selected;
        const QVariant foreground = index.data(Qt::ForegroundRole);
        const QColor colour = selected ? option.palette.color(QPalette::HighlightedText)
                              : foreground.isValid() ? foreground.value<QBrush>().color()
                                                     : option.palette.color(QPalette::Text);
        const QColor background = option.palette.color(selected ? QPalette::Highlight : QPalette::Base);
        const Key key{index.data(Qt::DisplayRole).toString(), colour.rgba(), background.rgba(), option.rect.size()};
        auto picture = m_pictures.find(key);
        if (picture == m_pictures.end())
            picture = m_pictures.insert(key, drawn(key, option.font, ratio));
        painter->drawPixmap(option.rect.topLeft(), *picture);
    }

    // Left of the text, as the style's own cells leave.
    static constexpr int kTextMargin = 4;

private:
    struct Key {
        QString text;
        QRgb colour;
        QRgb background;
        QSize size;
        bool operator==(const Key&) const = default;
    };
    friend size_t qHash(const Key& key, size_t seed) noexcept
    {
        return qHashMulti(seed, key.text, key.colour, key.background, key.size.width(), key.size.height());
    }
    // Enough for every text of several traces, in every colour a cell takes.
    static constexpr qsizetype kMostPictures = 1024;

    QPixmap drawn(const Key& key, const QFont& font, qreal ratio) const
    {
        QPixmap pixmap(key.size * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(QColor::fromRgba(key.background));
        QPainter painter(&pixmap);
        if (!key.text.isEmpty()) {
            painter.setFont(font);
            painter.setPen(QColor::fromRgba(key.colour));
            QStaticText laidOut(key.text);
            laidOut.setTextFormat(Qt::PlainText);
            laidOut.prepare(QTransform(), font);
            const int top = (key.size.height() - 1 - int(laidOut.size().height())) / 2;
            painter.setClipRect(QRect(QPoint(), key.size - QSize(1, 1)));
            painter.drawStaticText(kTextMargin, top, laidOut);
            painter.setClipping(false);
        }
        // The grid: the cell's right and bottom edges.
        const int right = key.size.width() - 1;
        const int bottom = key.size.height() - 1;
        painter.fillRect(QRect(right, 0, 1, key.size.height()), m_grid);
        painter.fillRect(QRect(0, bottom, key.size.width(), 1), m_grid);
        return pixmap;
    }

    mutable QFont m_font;
    mutable qreal m_ratio = 1;
    mutable qint64 m_palette = 0;
    mutable QColor m_grid;
    mutable QHash<Key, QPixmap> m_pictures;
};

// The delegate paints each cell whole, so the row panel the style would
// draw under it, at some cost per cell, is left out.
class NoRowPanelStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element != PE_PanelItemViewRow)
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

} // namespace

// The trace's rows as texts, made once per press; the view asks for them on
// every repaint.
class TraceTableModel : public QAbstractTableModel {
public:
    struct Row {
        std::array<QString, kColumns> texts;
        QString gateName; // the gate's own name, for the gate column
        bool operator==(const Row&) const = default;
    };

    using QAbstractTableModel::QAbstractTableModel;

    const std::vector<Row>& rows() const { return m_rows; }

    // Tells the view only what differs: a new number of rows resets it, the
    // same rows repaint only their changed cells. A range would repaint the
    // whole table.
    void setRows(std::vector<Row> rows)
    {
        if (rows.size() != m_rows.size()) {
            beginResetModel();
            m_rows = std::move(rows);
            endResetModel();
            return;
        }
        std::swap(m_rows, rows);
        for (std::size_t r = 0; r < m_rows.size(); ++r) {
            const bool renamed = m_rows[r].gateName != rows[r].gateName;
            for (std::size_t c = 0; c < std::size_t(kColumns); ++c)
                if (m_rows[r].texts[c] != rows[r].texts[c] || (renamed && int(c) == kGateColumn))
                    emit dataChanged(index(int(r), int(c)), index(int(r), int(c)));
        }
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : kColumns; }

    Qt::ItemFlags flags(const QModelIndex&) const override { return Qt::ItemIsSelectable | Qt::ItemIsEnabled; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        const Row& row = m_rows[std::size_t(index.row())];
        const QString& text = row.texts[std::size_t(index.column())];
        const bool gate = index.column() == kGateColumn && !row.gateName.isEmpty();
        switch (role) {
        case Qt::DisplayRole:
            return text;
        case Qt::AccessibleTextRole: {
            // The element's name is what the program calls the gate; a
            // screen reader gets the gate's own name, and words for a bar
            // or an arrow.
            if (gate)
                return spoken(row.gateName);
            const QString said = spoken(text);
            return said == text ? QVariant() : QVariant(said);
        }
        case Qt::ToolTipRole:
            return gate ? QVariant(row.gateName) : QVariant();
        case Qt::ForegroundRole:
            if (index.column() == kResultColumn && !text.isEmpty())
                return QBrush(QColor(levelColour(text == QLatin1String("1"))));
            return {};
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        static constexpr std::array<const char*, kColumns> names{
            QT_TRANSLATE_NOOP("TraceWindow", "Krok"),     QT_TRANSLATE_NOOP("TraceWindow", "Hradlo"),
            QT_TRANSLATE_NOOP("TraceWindow", "Výstup"),   QT_TRANSLATE_NOOP("TraceWindow", "Vstupy"),
            QT_TRANSLATE_NOOP("TraceWindow", "Výsledek"), QT_TRANSLATE_NOOP("TraceWindow", "Změna"),
            QT_TRANSLATE_NOOP("TraceWindow", "Spínač")};
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < kColumns)
            return QCoreApplication::translate("TraceWindow", names[std::size_t(section)]);
        return QAbstractTableModel::headerData(section, orientation, role);
    }

private:
    std::vector<Row> m_rows;
};

LevelBox::LevelBox(QWidget* parent)
    : QLabel(parent)
{
    QFont big = font();
    big.setPixelSize(16);
    big.setBold(true);
    setFont(big);
    setMinimumWidth(24);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LevelBox::setLevel(const QString& text, QColor colour, QColor background)
{
    if (text == m_text && colour == m_colour && background == m_background)
        return;
    m_text = text;
    m_colour = colour;
    m_background = background;
    update();
}

QSize LevelBox::sizeHint() const
{
    if (m_sizeHint.isEmpty()) {
        // As wide as the widest text it shows, so that no change of level moves it.
        const QFontMetrics metrics(font());
        m_sizeHint =
            QSize(std::max(minimumWidth(), metrics.horizontalAdvance(QStringLiteral("0*")) + 6), metrics.height());
    }
    return m_sizeHint;
}

void LevelBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    painter.setPen(m_colour);
    auto layout = m_layouts.find(m_text);
    if (layout == m_layouts.end()) {
        layout = m_layouts.insert(m_text, QStaticText(m_text));
        layout->prepare(QTransform(), font());
    }
    const QSizeF size = layout->size();
    painter.drawStaticText(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), *layout);
}

void LevelBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        m_sizeHint = QSize();
        m_layouts.clear();
        updateGeometry();
    }
    QLabel::changeEvent(event);
}

QString settlingVerdict(const CircuitLevels& levels) { return fromUtf8(verdictOf(levels)); }

TraceWindow::TraceWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_heading(new WrappingLabel)
    , m_model(new TraceTableModel(this))
    , m_table(new QTableView)
    , m_back(new QPushButton(tr("◀ &Zpět")))
    , m_forward(new QPushButton(tr("&Vpřed ▶")))
    , m_position(new QLabel)
    , m_heldNote(new QLabel)
    , m_verdict(new WrappingLabel)
{
    setUpClassroomWindow(*this, "TraceWindow", tr("Krokování"));

    QFont bold = font();
    bold.setBold(true);
    m_verdict->setFont(bold);
    m_heldNote->setWordWrap(true);

    m_table->setModel(m_model);
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setWordWrap(false);
    // Tab goes on to the step buttons; the arrow keys move within the table.
    m_table->setTabKeyNavigation(false);
    m_table->setAccessibleName(tr("Vyhodnocení hradel krok za krokem"));
    m_table->setItemDelegate(new CachedTextDelegate(m_table));
    m_table->setShowGrid(false);
    auto* style = new NoRowPanelStyle;
    style->setParent(m_table);
    m_table->setStyle(style);

    auto* levels = new QGridLayout;
    for (std::size_t s = 0; s < kSignalCount; ++s) {
        auto* name = new QLabel(signalLabel(Signal(s)));
        name->setAccessibleName(spoken(name->text()));
        name->setMargin(2); // room for the overline above T and Q
        auto* value = new LevelBox;
        // Two bands: the master's side, then the clock and the slave's outputs.
        const int band = s < kFirstBandEnd ? 0 : 2;
        const int column = int(s < kFirstBandEnd ? s : s - kFirstBandEnd);
        levels->addWidget(name, band, column, Qt::AlignCenter);
        levels->addWidget(value, band + 1, column);
        m_values[s] = value;
    }

    auto* steps = new QHBoxLayout;
    steps->addWidget(m_back);
    steps->addWidget(m_forward);
    steps->addWidget(m_position, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_table, 1);
    layout->addLayout(steps);
    layout->addLayout(levels);
    layout->addWidget(m_heldNote);
    layout->addWidget(m_verdict);

    connect(m_back, &QPushButton::clicked, this, [this] {
        if (m_step > 0)
            setStep(m_step - 1);
    });
    connect(m_forward, &QPushButton::clicked, this, [this] { setStep(m_step + 1); });
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { setStep(std::size_t(std::max(current.row(), 0))); });

    measure();
    showTrace(std::nullopt, Trace{});
    resize(760, 600);
}

void TraceWindow::showTrace(std::optional<Cause> cause, const Trace& trace)
{
    m_trace = trace;
    m_heading->setText(fromUtf8(traceHeading(cause, trace)));
    m_heading->setAccessibleName(spoken(m_heading->text()));
    m_verdict->setText(settlingVerdict(trace.result()));
    fillTable(cause);
    setStep(0);
}

void TraceWindow::fillTable(std::optional<Cause> cause)
{
    const QString closed = m_trace.held ? tr("sepnut") : QString();
    const QString open = m_trace.held ? tr("rozepnut") : QString();
    std::vector<TraceTableModel::Row> rows;
    rows.reserve(m_trace.steps.size() + 1);
    rows.push_back({{QStringLiteral("0"), {}, {}, fromUtf8(traceStart(cause, m_trace)), {}, {}, closed}, {}});
    for (std::size_t i = 0; i < m_trace.steps.size(); ++i) {
        const TraceStep& step = m_trace.steps[i];
        const Evaluation& e = step.evaluation;
        const Gate* gate = gateDriving(e.output);
        rows.push_back({{QString::number(i + 1), fromUtf8(gate->element), signalLabel(e.output),
                         fromUtf8(evaluationInputs(e)), QString::number(int(e.result)),
                         step.changed ? tr("ano") : QStringLiteral("–"), step.held ? closed : open},
                        fromUtf8(nameOf(*gate))});
    }
    if (rows == m_model->rows())
        return;
    m_model->setRows(std::move(rows));
    fitColumns();
}

// Each column but the last as wide as its widest text, measured once per
// text: the traces of a clock press alternate between a few texts, and the
// view's own sizing asks every cell again. The last column is left alone, so
// it keeps filling the width.
void TraceWindow::fitColumns()
{
    const QFontMetrics metrics(m_table->font());
    // The delegate's margin on both sides, and the grid line it draws.
    const int padding = 2 * CachedTextDelegate::kTextMargin + 1;
    const auto& rows = m_model->rows();
    for (int column = 0; column + 1 < kColumns; ++column) {
        int width = m_headerWidths[std::size_t(column)];
        for (const TraceTableModel::Row& row : rows) {
            const QString& text = row.texts[std::size_t(column)];
            auto known = m_textWidths.constFind(text);
            if (known == m_textWidths.cend())
                known = m_textWidths.insert(text, metrics.horizontalAdvance(text));
            width = std::max(width, *known + padding);
        }
        if (m_table->columnWidth(column) != width)
            m_table->setColumnWidth(column, width);
    }
}

// A new font, as a zoom brings: every width measured and every row's height
// are of the old one.
void TraceWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        measure();
}

void TraceWindow::measure()
{
    m_textWidths.clear();
    for (int column = 0; column < kColumns; ++column)
        m_headerWidths[std::size_t(column)] = m_table->horizontalHeader()->sectionSizeHint(column);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 4);
    fitColumns();
}

void TraceWindow::setStep(std::size_t step)
{
    m_step = std::min(step, m_trace.steps.size());
    m_table->setCurrentIndex(m_model->index(int(m_step), 0));
    m_back->setEnabled(m_step > 0);
    m_forward->setEnabled(m_step < m_trace.steps.size());
    // The step's gate by the name a student knows it by: its row names it
    // by its element.
    const QString total = QString::number(m_trace.steps.size());
    m_position->setText(m_step == 0 ? tr("Krok %1 z %2").arg(0).arg(total)
                                    : tr("Krok %1 z %2: %3")
                                          .arg(QString::number(m_step), total, m_model->rows()[m_step].gateName));
    showLevels();
}

void TraceWindow::showLevels()
{
    const CircuitLevels levels = levelsShown();
    // The output of the selected step, or none at step 0.
    const std::size_t evaluated =
        m_step > 0 ? std::size_t(m_trace.steps[m_step - 1].evaluation.output) : kSignalCount;
    // The switch holds its node from the start until it opens after the first pass.
    const bool held = m_trace.held && (m_step == 0 || m_trace.steps[m_step - 1].held);

    for (std::size_t s = 0; s < kSignalCount; ++s) {
        const bool value = level(levels, Signal(s));
        LevelBox* label = m_values[s];
        const bool forced = held && Signal(s) == *m_trace.held;
        label->setLevel(forced ? QStringLiteral("0*") : QString::number(int(value)), QColor(levelColour(value)),
                        evaluated == s ? QColor(kWhite) : QColor(kBackground));
        const QString tip = forced ? fromUtf8(heldSentence(Signal(s)))
                                   : QStringLiteral("%1 = %2").arg(signalLabel(Signal(s))).arg(int(value));
        if (label->toolTip() != tip) {
            label->setToolTip(tip);
            label->setAccessibleName(spoken(tip));
        }
    }
    m_heldNote->setText(held ? QStringLiteral("* ") + fromUtf8(heldSentence(*m_trace.held)) : QString());
}
