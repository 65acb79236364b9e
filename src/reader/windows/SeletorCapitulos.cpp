// Sarvinel — the reader's floating chapter picker.
#include "reader/windows/SeletorCapitulos.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>

#include <functional>

#include "reader/MarcaTexto.h"
#include "reader/Navegacao.h"
#include "reader/Notas.h"
#include "shell/windows/Clicavel.h"

namespace {

// A clickable chapter label of the picker.
class RotuloCapitulo : public QLabel
{
public:
    RotuloCapitulo(const QString &text, int index, QWidget *parent, std::function<void(int)> clicked)
        : QLabel(text, parent), m_index(index), m_clicked(std::move(clicked))
    {
        setCursor(Qt::PointingHandCursor);
        Clicavel::Torna(this, index == 0 ? text : QStringLiteral("Capítulo %1").arg(index),
                        [this] { m_clicked(m_index); }, false);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        QLabel::mouseReleaseEvent(e);
        if (rect().contains(e->position().toPoint()))
            m_clicked(m_index);
    }

private:
    int m_index;
    std::function<void(int)> m_clicked;
};

} // namespace

SeletorCapitulos::SeletorCapitulos(QWidget *anchor, QWidget *reader) : QFrame(reader), m_ancora(anchor)
{
    setObjectName(QStringLiteral("PicCapitulos"));
    setFrameShape(QFrame::Box);
    setStyleSheet(QStringLiteral(
        "#PicCapitulos { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f4f4f4, stop:1 #c8d0dc); }"));
    hide();
}

void SeletorCapitulos::Monta(int chapters, const QString &book)
{
    m_capitulos = chapters;
    m_livro = book;
    Refaz();
}

void SeletorCapitulos::Refaz()
{
    // The picker may be rebuilt from a click on one of its own labels: detach, delete later.
    for (QWidget *old : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        old->hide();
        old->setParent(nullptr);
        old->deleteLater();
    }
    delete layout();
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(12, 10, 12, 10);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(4);
    const int columns = colunas();
    m_colunas = columns;
    const QString book = m_livro.toUpper().trimmed();
    const QString marks = MarcaTexto::Arquivo();
    auto escolhe = [this](int index) {
        Mostra(false);
        Q_EMIT Escolhido(index);
    };
    for (int i = 1; i <= m_capitulos; ++i) {
        auto *label = new RotuloCapitulo(QString::number(i), i, this, escolhe);
        label->setObjectName(QStringLiteral("Label1_%1").arg(i));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont font = label->font();
        const bool marked = MarcaTexto::TemMarcas(marks, book, i);
        const bool noted = Notas::Existe(book + u' ' + QString::number(i));
        if (marked || noted)
            font.setPointSize(11);
        font.setBold(marked);
        label->setFont(font);
        if (noted)
            label->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
        grid->addWidget(label, (i - 1) / columns, (i - 1) % columns);
    }
    const int rows = (m_capitulos + columns - 1) / columns;
    auto *comentario = new RotuloCapitulo(QStringLiteral("Ler comentário do livro"), 0, this, escolhe);
    comentario->setObjectName(QStringLiteral("Label1_0"));
    comentario->setAlignment(Qt::AlignLeft);
    grid->addWidget(comentario, rows + 1, 0, 1, columns);
    grid->setRowMinimumHeight(rows, 8);

    auto *legenda = new QFrame(this);
    legenda->setObjectName(QStringLiteral("PicLegenda"));
    auto *linhas = new QGridLayout(legenda);
    linhas->setContentsMargins(0, 6, 0, 0);
    auto quadrado = [legenda](const QColor &color) {
        auto *q = new QLabel(legenda);
        q->setFixedSize(10, 10);
        q->setStyleSheet(QStringLiteral("background: %1;").arg(color.name()));
        return q;
    };
    linhas->addWidget(quadrado(Qt::black), 0, 0);
    linhas->addWidget(new QLabel(QStringLiteral("Negrito : Contém marca texto"), legenda), 0, 1);
    linhas->addWidget(quadrado(Qt::red), 1, 0);
    linhas->addWidget(new QLabel(QStringLiteral("Vermelho : Contém anotação"), legenda), 1, 1);
    grid->addWidget(legenda, rows + 2, 0, 1, columns);
    ajustaTamanho();
}

void SeletorCapitulos::ajustaTamanho()
{
    adjustSize();
    resize(qMax(width(), 213), height());
}

int SeletorCapitulos::colunas() const
{
    // As many columns as the book asks for, but never more than the reader's width holds.
    const QWidget *reader = parentWidget();
    const int wanted = Navegacao::ColunasDoSeletor(m_capitulos);
    if (reader->width() < 100)
        return wanted;
    QFont font = reader->font();
    font.setPointSize(11);
    font.setBold(true);
    const int cell = QFontMetrics(font).horizontalAdvance(QString::number(qMax(1, m_capitulos))) + 4;
    const int fit = (reader->width() - 2 * 12 + 10) / (cell + 10);
    return qBound(1, fit, qMax(1, wanted));
}

void SeletorCapitulos::Mostra(bool show)
{
    if (show && colunas() != m_colunas)
        Refaz();
    if (show) {
        ajustaTamanho();
        const QWidget *reader = parentWidget();
        const QPoint under = m_ancora->mapTo(reader, QPoint(0, m_ancora->height()));
        move(qBound(0, under.x(), qMax(0, reader->width() - width())), under.y());
        raise();
    }
    setVisible(show);
}

void SeletorCapitulos::mouseReleaseEvent(QMouseEvent *)
{
    // A click on the background or the legend closes the picker.
    Mostra(false);
}
