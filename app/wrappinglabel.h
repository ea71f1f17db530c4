#pragma once

#include <QHash>
#include <QLabel>
#include <QSize>
#include <QString>

// A word-wrapped label whose sizes are measured once per text and width: a
// clock press changes a heading or a sentence between a few texts, and
// measuring wrapped text anew is most of what laying out a window again costs.
class WrappingLabel : public QLabel {
    Q_OBJECT

public:
    explicit WrappingLabel(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Sizes {
        QSize hint;
        QSize minimum;
        QHash<int, int> heights;
    };
    Sizes& sizes() const;
    mutable QHash<QString, Sizes> m_sizes;
};
