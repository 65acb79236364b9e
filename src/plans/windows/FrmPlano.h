// Sarvinel — the "Plano de Leitura" window: choose a plan and its start, read today's
// chapters (each a link to the reader), tick the day, see the calendar and the progress, put
// missed days back on the calendar, start over.
#pragma once

#include <QDate>
#include <QWidget>

class FaixaDeDias;
class Principal;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;

class FrmPlano : public QWidget
{
    Q_OBJECT
public:
    explicit FrmPlano(QWidget *parent = nullptr);

    // The toolbar code of the window.
    static constexpr int Codigo = 18;
    // The open plan window brought to the front, or a new one; null when one was reused.
    static QWidget *Abre(Principal *frame);
    // At start: the damaged-file message, and today's reading once a day when asked for.
    static void AoIniciar(Principal *frame);

    QComboBox *ComboPlano;
    QDateEdit *DataInicio;
    QPushButton *BtComecar;
    QLabel *LabelHoje;
    QLabel *LabelLeitura;
    QPushButton *BtLido;
    FaixaDeDias *Faixa;
    QLabel *LabelProgresso;
    QLabel *LabelAtraso;
    QPushButton *BtPorEmDia;
    QPushButton *BtRecomecar;
    QCheckBox *CheckExibir;
    QCheckBox *CheckContar;

    // The day shown (today unless a day of the strip was chosen).
    int DiaMostrado() const { return m_dia; }

protected:
    void changeEvent(QEvent *e) override;

private:
    void atualiza();
    void comeca();
    void lido();
    void porEmDia();
    void recomeca();
    void abreCapitulo(const QString &link);
    void salva();

    int m_dia = 0; // 0: today
};
