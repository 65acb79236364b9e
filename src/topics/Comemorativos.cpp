// Sarvinel — readings for ten special days of the year.
#include "topics/Comemorativos.h"

#include "scripture/Passagem.h"

namespace {

// Turns a fixed table of days and short passage references into lists and readings. The UTF-16
// literals are converted to QString once, on the first call of Dias(), and the drop-down entries,
// the readings and the reference list are then all drawn from that one list. A day's number is its
// position in the table, so moving a row changes both the drop-down order and what each number
// means. Passages are looked up when a reading is asked for, while Referencias() hands the
// references out unresolved.
const QString kCrLf = QStringLiteral("\r\n");

struct Fonte {
    const char16_t *entrada;
    const char16_t *titulo;
    QList<const char16_t *> passagens;
};

// The headings are as they were always stored: "Idependencia" and all.
const QList<Fonte> &fonte()
{
    static const QList<Fonte> table = {
        {u"Ano novo", u" Ano Novo", {u"Cl.3:5-17"}},
        {u"Dia da Independência", u" Dia da Idependencia", {u"Sl.33"}},
        {u"Dia de Eleições", u" Dia de Eleições", {u"1Pe.2:3-17"}},
        {u"Dia das crianças", u" Dia das crianças", {u"Lc.18:15-17"}},
        {u"Dia de ações de graça", u" Ações de graça", {u"Sl.65", u"1Tm.2:1-8", u"Lc.17:11-19"}},
        {u"Dia da Bíblia", u" Dia da Bíblia", {u"2Tm.3:10-17", u"Sl.29", u"Sl.101", u"Is.40:1-11"}},
        {u"Páscoa", u" Páscoa", {u"Êx.12", u"Mt.28", u"Lc.24", u"Jo.20", u"At.10:34-43"}},
        {u"Dia das mães", u" Dia das mães", {u"1Sm.1:1-28", u"Pv.23:22-25", u"Pv.31:10-31", u"Lc.1:26-56"}},
        {u"Dia dos Pais", u" Dia dos pais", {u"Pv.4", u"Pv.20:7"}},
        {u"Natal", u" Natal", {u"Mt.1:18-25", u"Lc.2:1-20", u"Jo.1:1-18", u"Tt.3:4-7"}},
    };
    return table;
}

} // namespace

namespace Comemorativos {

// The list is built inside a function-local static, so it exists from the first call on and the
// returned reference stays valid between calls.
const QList<Dia> &Dias()
{
    static const QList<Dia> days = [] {
        QList<Dia> d;
        for (const Fonte &f : fonte()) {
            Dia one{QString::fromUtf16(f.entrada), QString::fromUtf16(f.titulo), {}};
            for (const char16_t *p : f.passagens)
                one.passagens << QString::fromUtf16(p);
            d.append(one);
        }
        return d;
    }();
    return days;
}

QStringList Entradas()
{
    QStringList list;
    for (const Dia &d : Dias())
        list << d.entrada;
    return list;
}

QString TextoDaLeitura(int dia)
{
    // The bound is NumDias, not the table's own size, and the compiler does not compare the two:
    // adding or removing a row means changing the constant as well.
    if (dia < 0 || dia >= NumDias)
        return {};
    const Dia &d = Dias()[dia];
    QString text = kCrLf + QStringLiteral("Leitura bíblia para: ") + d.titulo + kCrLf + kCrLf;
    for (int i = 0; i < d.passagens.size(); ++i) {
        // The separator goes before each passage but the first, so the three passages of "Dia de
        // ações de graça" get two separators.
        if (i > 0)
            text += kCrLf + kCrLf + kCrLf;
        QString ref = d.passagens[i]; // the look-up rewrites its argument; the table stays
        text += Passagem::TextoDaReferencia(ref);
    }
    return text;
}

QList<Referencia> Referencias()
{
    QList<Referencia> refs;
    for (const Dia &d : Dias()) {
        for (int i = 0; i < d.passagens.size(); ++i)
            refs.append({QStringLiteral("Dia: %1, %2").arg(d.entrada).arg(i + 1), d.passagens[i],
                         Referencia::Tipo::Curta});
    }
    return refs;
}

} // namespace Comemorativos
