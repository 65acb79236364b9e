// Sarvinel — a layout that sets its controls side by side and starts another row when the
// next one no longer fits: a strip of options that stays whole however narrow its window.
#pragma once

#include <QLayout>
#include <QList>

class LayoutEmFluxo : public QLayout
{
public:
    explicit LayoutEmFluxo(QWidget *parent = nullptr, int espaco = 6);
    ~LayoutEmFluxo() override;

    void addItem(QLayoutItem *item) override;
    int count() const override { return int(m_itens.size()); }
    QLayoutItem *itemAt(int index) const override { return m_itens.value(index); }
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return dispoe(QRect(0, 0, width, 0), false); }
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

private:
    // The height the items take in \a rect's width; they are placed there when \a poe.
    int dispoe(const QRect &rect, bool poe) const;

    QList<QLayoutItem *> m_itens;
    int m_espaco;
};
