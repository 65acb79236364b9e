// Sarvinel — the "Plano de Leitura" window.
#include "plans/windows/FrmPlano.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "plans/PlanoAtivo.h"
#include "plans/windows/FaixaDeDias.h"
#include "shell/windows/Mensagens.h"
#include "shell/windows/Principal.h"

namespace {

// Shows the active reading plan and lets the user start it, tick a day's reading, spread missed
// chapters and begin again. The state lives in PlanoAtivo, shared with the rest of the program;
// the window keeps just m_dia, the day picked on the strip, where 0 means today. The handlers
// change the state through a short-lived Acompanhamento and then call salva, while atualiza
// rebuilds what is displayed from the state and also runs on PlanoAtivo's Mudou signal. At program
// start AoIniciar loads the file and may open the window.
QString textoDaData(const QDate &d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

QString dias(int n)
{
    return n == 1 ? QStringLiteral("1 dia") : QStringLiteral("%1 dias").arg(n);
}

} // namespace

// Builds the widgets from top to bottom, connects them, and calls atualiza last, since that
// touches nearly all of them.
FrmPlano::FrmPlano(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmPlano"));
    setWindowTitle(QStringLiteral("Plano de Leitura"));
    auto *layout = new QVBoxLayout(this);

    auto *choice = new QHBoxLayout;
    auto *planLabel = new QLabel(QStringLiteral("&Plano:"), this);
    ComboPlano = new QComboBox(this);
    ComboPlano->setObjectName(QStringLiteral("ComboPlano"));
    // The key travels as the item's data: comeca passes it on and atualiza finds the active plan
    // by it, so the visible name can change freely.
    for (const Planos::Definicao &d : Planos::Catalogo())
        ComboPlano->addItem(d.nome, d.chave);
    planLabel->setBuddy(ComboPlano);
    auto *startLabel = new QLabel(QStringLiteral("&Início:"), this);
    DataInicio = new QDateEdit(PlanoAtivo::Hoje(), this);
    DataInicio->setObjectName(QStringLiteral("DataInicio"));
    DataInicio->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DataInicio->setCalendarPopup(true);
    startLabel->setBuddy(DataInicio);
    BtComecar = new QPushButton(QStringLiteral("&Começar"), this);
    BtComecar->setObjectName(QStringLiteral("BtComecar"));
    choice->addWidget(planLabel);
    choice->addWidget(ComboPlano, 1);
    choice->addWidget(startLabel);
    choice->addWidget(DataInicio);
    choice->addWidget(BtComecar);
    layout->addLayout(choice);

    LabelHoje = new QLabel(this);
    LabelHoje->setObjectName(QStringLiteral("LabelHoje"));
    QFont bold = LabelHoje->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    LabelHoje->setFont(bold);
    LabelHoje->setWordWrap(true);
    layout->addWidget(LabelHoje);

    auto *reading = new QHBoxLayout;
    LabelLeitura = new QLabel(this);
    LabelLeitura->setObjectName(QStringLiteral("LabelLeitura"));
    LabelLeitura->setTextFormat(Qt::RichText);
    LabelLeitura->setWordWrap(true);
    // The chapters are links, reachable by mouse and keyboard; linkActivated hands them to
    // abreCapitulo.
    LabelLeitura->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    LabelLeitura->setAccessibleName(QStringLiteral("Leitura do dia"));
    BtLido = new QPushButton(QStringLiteral("&Lido"), this);
    BtLido->setObjectName(QStringLiteral("BtLido"));
    BtLido->setToolTip(QStringLiteral("Marca como lidos todos os capítulos deste dia"));
    reading->addWidget(LabelLeitura, 1);
    reading->addWidget(BtLido, 0, Qt::AlignTop);
    layout->addLayout(reading);

    Faixa = new FaixaDeDias(this);
    layout->addWidget(Faixa);

    LabelProgresso = new QLabel(this);
    LabelProgresso->setObjectName(QStringLiteral("LabelProgresso"));
    layout->addWidget(LabelProgresso);
    auto *late = new QHBoxLayout;
    LabelAtraso = new QLabel(this);
    LabelAtraso->setObjectName(QStringLiteral("LabelAtraso"));
    LabelAtraso->setWordWrap(true);
    BtPorEmDia = new QPushButton(QStringLiteral("Pôr em &dia"), this);
    BtPorEmDia->setObjectName(QStringLiteral("BtPorEmDia"));
    // The 14 here repeats Acompanhamento::DiasParaPorEmDia; change both together.
    BtPorEmDia->setToolTip(QStringLiteral("Distribui as leituras perdidas pelos próximos 14 dias"));
    late->addWidget(LabelAtraso, 1);
    late->addWidget(BtPorEmDia);
    layout->addLayout(late);

    CheckExibir = new QCheckBox(QStringLiteral("Exibir a leitura do dia ao iniciar"), this);
    CheckExibir->setObjectName(QStringLiteral("CheckExibir"));
    CheckContar = new QCheckBox(QStringLiteral("Contar como lido o capítulo do dia aberto no leitor por 30 segundos"), this);
    CheckContar->setObjectName(QStringLiteral("CheckContar"));
    BtRecomecar = new QPushButton(QStringLiteral("&Recomeçar"), this);
    BtRecomecar->setObjectName(QStringLiteral("BtRecomecar"));
    BtRecomecar->setToolTip(QStringLiteral("Começa o plano de novo hoje, sem nada lido"));
    auto *options = new QGridLayout;
    options->addWidget(CheckExibir, 0, 0);
    options->addWidget(CheckContar, 1, 0);
    options->addWidget(BtRecomecar, 0, 1, 2, 1, Qt::AlignRight | Qt::AlignBottom);
    options->setColumnStretch(0, 1);
    layout->addLayout(options);
    layout->addStretch();

    connect(BtComecar, &QPushButton::clicked, this, &FrmPlano::comeca);
    connect(BtLido, &QPushButton::clicked, this, &FrmPlano::lido);
    connect(BtPorEmDia, &QPushButton::clicked, this, &FrmPlano::porEmDia);
    connect(BtRecomecar, &QPushButton::clicked, this, &FrmPlano::recomeca);
    connect(LabelLeitura, &QLabel::linkActivated, this, &FrmPlano::abreCapitulo);
    // Picking a day changes the view alone, so it redraws without saving.
    connect(Faixa, &FaixaDeDias::DiaEscolhido, this, [this](int dia) {
        m_dia = dia;
        atualiza();
    });
    connect(CheckExibir, &QCheckBox::toggled, this, [this](bool on) {
        PlanoAtivo::Instancia().Estado().exibirAoIniciar = on;
        salva();
    });
    connect(CheckContar, &QCheckBox::toggled, this, [this](bool on) {
        PlanoAtivo::Instancia().Estado().contarLeitor = on;
        salva();
    });
    // Brings in changes made outside this window, such as a chapter counted by the reader.
    connect(&PlanoAtivo::Instancia(), &PlanoAtivo::Mudou, this, &FrmPlano::atualiza);
    resize(720, 360);
    atualiza();
}

// Returns null when the window is already open, after bringing it to the front. Otherwise the new
// window has no parent, and the caller has to place it.
QWidget *FrmPlano::Abre(Principal *frame)
{
    for (QMdiSubWindow *sub : frame->MdiArea()->subWindowList()) {
        if (qobject_cast<FrmPlano *>(sub->widget())) {
            frame->MdiArea()->setActiveSubWindow(sub);
            return nullptr;
        }
    }
    return new FrmPlano;
}

void FrmPlano::AoIniciar(Principal *frame)
{
    PlanoAtivo &plano = PlanoAtivo::Instancia();
    const QString message = plano.Carrega();
    // Shown before the checks below, so the user hears of a damaged or unreadable file even when
    // the window will not open.
    if (!message.isEmpty())
        Mensagens::Informa(frame, message, QString(), Mensagens::Icone::Aviso);
    Planos::Estado &e = plano.Estado();
    const QDate today = PlanoAtivo::Hoje();
    // Opens by itself at most once a day, and only with a plan chosen and the option on.
    if (!e.Ativo() || !e.exibirAoIniciar || e.ultimaExibicao == today)
        return;
    // Noted and saved before the window opens, so another start on the same day stays quiet.
    e.ultimaExibicao = today;
    plano.Salva(nullptr);
    frame->AbreFerramenta(Codigo);
}

// atualiza writes the link colour into the HTML as a fixed value, so a new skin or palette needs
// the text built again.
void FrmPlano::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    // The links take the text's colour of the skin in force.
    if (e->type() == QEvent::StyleChange || e->type() == QEvent::PaletteChange)
        atualiza();
}

// Reports a failed write but does not undo the change, which stays in the shared state.
void FrmPlano::salva()
{
    QString error;
    if (!PlanoAtivo::Instancia().Salva(&error))
        Mensagens::Informa(this, QStringLiteral("Não foi possível gravar o plano de leitura: ") + error, QString(),
                           Mensagens::Icone::Aviso);
}

void FrmPlano::atualiza()
{
    PlanoAtivo &plano = PlanoAtivo::Instancia();
    Planos::Estado &e = plano.Estado();
    {
        // Without the blockers, setting the boxes would fire toggled, whose handlers save the
        // file, and a mere redraw would turn into a write.
        const QSignalBlocker a(CheckExibir), b(CheckContar), c(ComboPlano);
        CheckExibir->setChecked(e.exibirAoIniciar);
        CheckContar->setChecked(e.contarLeitor);
        // Without a plan the combo is left alone, so a redraw does not undo the choice the user is
        // about to start. An unknown key falls back to the first entry.
        if (e.Ativo())
            ComboPlano->setCurrentIndex(qMax(0, ComboPlano->findData(e.chave)));
    }
    QString error;
    // Can be null even with a plan chosen, when it cannot be computed; the reason then takes the
    // place of the title below.
    const Planos::Plano *p = e.Ativo() ? plano.Plano(&error) : nullptr;
    const bool active = p != nullptr;
    // The casts give the list one element type, which the loop needs.
    for (QWidget *w : {static_cast<QWidget *>(LabelLeitura), static_cast<QWidget *>(BtLido), static_cast<QWidget *>(Faixa),
                       static_cast<QWidget *>(LabelProgresso), static_cast<QWidget *>(BtRecomecar)})
        w->setVisible(active);
    if (!active) {
        LabelHoje->setText(e.Ativo() ? error
                                     : QStringLiteral("Escolha um plano e a data de início e clique em \"Começar\"."));
        LabelAtraso->hide();
        BtPorEmDia->hide();
        return;
    }
    Planos::Acompanhamento a(*p, e);
    const QDate today = PlanoAtivo::Hoje();
    const int todayDay = a.DiaDeHoje(today);
    // With no day picked the window follows today, also across midnight at the next redraw. The
    // result may be below 1 or past the plan's end.
    const int shown = m_dia > 0 ? m_dia : todayDay;
    const QDate date = Planos::DataDoDia(e.inicio, shown);
    const QVector<int> due = a.LeituraDe(date);
    QString title;
    // Below 1 the plan has not begun. Past the last day it counts as finished only if nothing is
    // due, because a catch-up can put chapters on dates after the end.
    if (shown < 1)
        title = QStringLiteral("O plano \"%1\" começa em %2.").arg(p->definicao.nome, textoDaData(e.inicio));
    else if (shown > p->Dias() && due.isEmpty())
        title = QStringLiteral("O plano \"%1\" terminou em %2.").arg(p->definicao.nome, textoDaData(Planos::DataDoDia(e.inicio, p->Dias())));
    else
        title = QStringLiteral("%1, dia %2 de %3 (%4)")
                    .arg(shown == todayDay ? QStringLiteral("Leitura de hoje") : QStringLiteral("Leitura do dia"))
                    .arg(shown)
                    .arg(p->Dias())
                    .arg(textoDaData(date));
    LabelHoje->setText(title);
    // Applies the style first; until then the label's palette may not have the skin's colour.
    ensurePolished();
    const QString color = LabelLeitura->palette().color(QPalette::WindowText).name();
    QStringList links;
    bool unread = false;
    for (const int pos : due) {
        const Planos::Capitulo c = p->capitulos[pos];
        const bool read = e.lidos.contains(pos);
        unread = unread || !read;
        // Each link reads "cap:ordinal:chapter", the form abreCapitulo takes apart. The last two
        // values go into one arg call, so a percent sign in them would not be taken for a place
        // marker.
        links << QStringLiteral("%1<a href=\"cap:%2:%3\" style=\"color:%4\">%5</a>")
                     .arg(read ? QStringLiteral("✓ ") : QString())
                     .arg(c.ordinal)
                     .arg(c.capitulo)
                     .arg(color, Planos::NomeDoCapitulo(c).toHtmlEscaped());
    }
    LabelLeitura->setText(links.isEmpty() ? QStringLiteral("Nenhuma leitura neste dia.") : links.join(QStringLiteral("; ")));
    BtLido->setEnabled(unread);

    QVector<FaixaDeDias::Dia> strip;
    // A window of 28 days beginning a week before today, held inside the plan. For 365 days, day
    // 100 shows 93 to 120, day 3 shows 1 to 28 and day 362 shows 338 to 365. A plan shorter than
    // 28 days is shown whole.
    const int first = qBound(1, qMax(1, todayDay) - 7, qMax(1, p->Dias() - 27));
    for (int d = first; d <= qMin(p->Dias(), first + 27); ++d)
        strip.push_back({d, Planos::DataDoDia(e.inicio, d), a.SituacaoDoDia(d, today), Planos::Leitura(p->Dia(d))});
    Faixa->Mostra(strip, todayDay, shown);

    const int late = a.DiasPerdidos(today);
    const int ahead = a.DiasAdiantados(today);
    // Days behind come first: with both missed days and days read ahead, the line mentions only
    // the missed ones.
    const QString balance = late > 0    ? dias(late) + QStringLiteral(" em atraso")
                            : ahead > 0 ? dias(ahead) + QStringLiteral(" adiantado")
                                        : QStringLiteral("em dia");
    LabelProgresso->setText(QStringLiteral("Progresso: %1% (%2 de %3 capítulos), %4")
                                .arg(a.Percentual())
                                .arg(e.lidos.size())
                                .arg(p->capitulos.size())
                                .arg(balance));
    // Chapters here, days in late: one missed day can hold several chapters.
    const QVector<int> missed = a.Perdidos(today);
    LabelAtraso->setVisible(!missed.isEmpty());
    BtPorEmDia->setVisible(!missed.isEmpty());
    LabelAtraso->setText(QStringLiteral("Dias perdidos: %1 (%2 capítulos por ler).").arg(late).arg(missed.size()));
}

void FrmPlano::comeca()
{
    PlanoAtivo &plano = PlanoAtivo::Instancia();
    const Planos::Estado &e = plano.Estado();
    // Asks only when there are read chapters to lose.
    if (e.Ativo() && !e.lidos.isEmpty() &&
        !Mensagens::Pergunta(this, QStringLiteral("Começar o plano \"%1\" em %2? O que foi lido no plano atual será esquecido.")
                                       .arg(ComboPlano->currentText(), textoDaData(DataInicio->date()))))
        return;
    // Reset before Comeca, so that a redraw it sets off already shows today and not a day picked
    // in the old plan.
    m_dia = 0;
    QString error;
    if (!plano.Comeca(ComboPlano->currentData().toString(), DataInicio->date(), &error))
        Mensagens::Informa(this, QStringLiteral("Não foi possível gravar o plano de leitura: ") + error, QString(),
                           Mensagens::Icone::Aviso);
}

void FrmPlano::lido()
{
    PlanoAtivo &plano = PlanoAtivo::Instancia();
    const Planos::Plano *p = plano.Plano();
    if (!p)
        return;
    Planos::Acompanhamento a(*p, plano.Estado());
    // The same choice of day as in atualiza, so the button marks exactly the chapters listed above
    // it.
    const int shown = m_dia > 0 ? m_dia : a.DiaDeHoje(PlanoAtivo::Hoje());
    // MarcaHoje takes a date, so the shown day is turned into one first. Chapters remarked for
    // that date are marked as well.
    a.MarcaHoje(Planos::DataDoDia(plano.Estado().inicio, shown));
    salva();
}

void FrmPlano::porEmDia()
{
    PlanoAtivo &plano = PlanoAtivo::Instancia();
    const Planos::Plano *p = plano.Plano();
    if (!p)
        return;
    Planos::Acompanhamento a(*p, plano.Estado());
    // Spreads from the real today, whichever day is picked on the strip.
    a.PoeEmDia(PlanoAtivo::Hoje(), plano.Tamanhos());
    // Goes back to today, where the first of the moved chapters now are.
    m_dia = 0;
    salva();
}

// Keeps the plan and its division into days; the start moves to today and the ticks and remarked
// dates are cleared.
void FrmPlano::recomeca()
{
    if (!Mensagens::Pergunta(this, QStringLiteral("Recomeçar o plano hoje? Tudo o que foi marcado como lido será esquecido.")))
        return;
    PlanoAtivo &plano = PlanoAtivo::Instancia();
    const Planos::Plano *p = plano.Plano();
    if (!p)
        return;
    Planos::Acompanhamento a(*p, plano.Estado());
    a.Recomeca(PlanoAtivo::Hoje());
    m_dia = 0;
    // atualiza does not touch the date box, so it is brought in line with the new start here.
    DataInicio->setDate(PlanoAtivo::Hoje());
    salva();
}

// Takes the links atualiza writes: "cap:1:3" opens chapter 3 of book 1. Any other form is ignored,
// and so is a click when there is no main window.
void FrmPlano::abreCapitulo(const QString &link)
{
    const QStringList parts = link.split(u':');
    if (parts.size() != 3 || parts[0] != QLatin1String("cap"))
        return;
    if (Principal *frame = Principal::Instancia())
        frame->AbreCapitulo(parts[1].toInt(), parts[2].toInt());
}
