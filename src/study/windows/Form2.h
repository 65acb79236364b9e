// Sarvinel — the maps and photos viewer: a list of pictures at the left, the chosen one in a
// black viewport where it can be dragged, fitted to the window or printed.
#pragma once

#include <QImage>
#include <QWidget>

class QAction;
class QLabel;
class QListWidget;
class QMenu;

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

    // Shared by every viewer for the whole run.
    static bool AjusteAutomatico;     // "Autodimensionar" is checked
    static bool AjusteArmado;         // fitting applies from the next layout on
    static QSize TamanhoCarregado;    // the picture's size right after the last load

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
    void alternaAjuste();
    void centraFigura();

    QString m_tipo;
    bool m_ativada = false;
    bool m_mostrada = false;
    Arrasto m_arrasto = Arrasto::Nenhum;
    QPoint m_pega;
};
