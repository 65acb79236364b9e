// Sarvinel — the maps and photos viewer: a list of pictures at the left, the chosen one in a
// black viewport where it can be dragged, fitted to the window or printed.
#pragma once

#include <QImage>
#include <QWidget>

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QToolButton;

// The picture: painted from the one decoded image, stretched to the control's size when it is
// not at its natural size (a reduced copy is kept for that size only).
class FiguraDoVisor : public QWidget
{
    Q_OBJECT
public:
    explicit FiguraDoVisor(QWidget *parent) : QWidget(parent) {}
    // Loads a picture file at its natural size; false (and no picture) when it cannot be read.
    bool Carrega(const QString &path);
    void Limpa();
    const QImage &Imagem() const { return m_imagem; }
    QSize TamanhoNatural() const { return m_imagem.size(); }

Q_SIGNALS:
    void Pressionado(QMouseEvent *e);
    void Movido(QMouseEvent *e);
    void Solto(QMouseEvent *e);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override { Q_EMIT Pressionado(e); }
    void mouseMoveEvent(QMouseEvent *e) override { Q_EMIT Movido(e); }
    void mouseReleaseEvent(QMouseEvent *e) override { Q_EMIT Solto(e); }

private:
    QImage m_imagem;
    QImage m_reduzida; // the picture at the control's size, when stretched
};

class Form2 : public QWidget
{
    Q_OBJECT
public:
    // \a selector: the list and first entry, "mapas:1" or "fotos:6".
    Form2(const QString &caption, const QString &selector, QWidget *parent = nullptr);

    // The entries of a list: its texts and their files in the program folder.
    struct Entrada
    {
        QString texto;
        QString arquivo;
    };
    static QVector<Entrada> Lista(const QString &kind);

    // Shared by every viewer for the whole run: "Autodimensionar" is checked, and every viewer
    // shows its whole picture, as large as its viewport holds it.
    static bool AjusteAutomatico;

    QLabel *Label1; // the selector (hidden)
    QWidget *Picture2;
    QLabel *Label3; // the title
    QWidget *PicLado;
    QWidget *PicList;
    QListWidget *List1;
    QWidget *Picture1; // the viewport
    FiguraDoVisor *Image1;
    QMenu *MnArquiv1;
    QAction *MnAuto;
    QAction *MnImprimir;
    QAction *MnFechar;
    // The strip's tools, each also a key: fit (as "Autodimensionar"), zoom in (Ctrl+=, Ctrl++),
    // zoom out (Ctrl+-), natural size (Ctrl+0) and print.
    QAction *AcAjustar;
    QAction *AcAmpliar;
    QAction *AcReduzir;
    QAction *AcTamanhoNatural;
    QAction *AcImprimir;
    QLabel *LabelZoom; // "75 %"

    // The picture's scale: 1 at its natural size.
    double Escala() const;
    // Shows the picture at \a scale (bounded to 10 %…800 %), keeping the point of the viewport
    // at \a anchor (its centre by default) over the same place of the picture. Fitting ends.
    void DefineEscala(double scale, QPoint anchor = QPoint(-1, -1));

    // Shows entry \a row (0-based) of the list: title, picture and layout.
    void MostraEntrada(int row);
    // The resize rule; also the program's request to lay the window out again.
    void Redimensiona();

    // The drag pointer, shown over a picture larger than the viewport.
    static QCursor PonteiroArrastar();

protected:
    bool event(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    enum class Arrasto { Nenhum, Arrastar, Parado };

    void primeiraAtivacao();
    void larguraInicial();
    void pressiona(QMouseEvent *e);
    void arrasta(QMouseEvent *e);
    void alternaAjuste(bool on);
    static void defineAjuste(bool on);
    void centraFigura();
    // Keeps a picture larger than the viewport within the limits the drag keeps it in, and
    // centres it along a side where it is smaller.
    void limitaPosicao(QPoint topLeft);
    void rolaFigura(QWheelEvent *e);
    void mostraEscala();
    void montaFerramentas();

    QWidget *m_ferramentas = nullptr;
    QString m_tipo;
    bool m_ativada = false;
    bool m_mostrada = false;
    Arrasto m_arrasto = Arrasto::Nenhum;
    QPoint m_pega;
};
