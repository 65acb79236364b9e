// Sarvinel — what each kind of window shows, for reopening it so.
#include "app/Posicoes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include "reader/windows/Radudo.h"
#include "search/windows/Busca.h"
#include "search/windows/FrmSelecionar.h"
#include "shell/windows/JanelasDeInicio.h"
#include "shell/windows/RichTextPane.h"
#include "study/windows/FrmDic.h"

namespace {

using Valores = JanelasDeInicio::Valores;

// Flags are stored as "1" or "0"; ligado reads them back.
QString sim(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// Only an exact "1" counts as on. A missing key yields an empty string and so reads as off, the
// same as "0".
bool ligado(const Valores &v, const QString &key)
{
    return v.value(key) == QLatin1String("1");
}

} // namespace

// Each kind of window gets a pair of functions under its class name: the first reads the window
// into text values, the second applies them to a new one. The keys are plain strings repeated in
// both, so a renamed or added key must change in both places. RegistraFerramentas calls this
// before the frame's Load.
void RegistraPosicoes()
{
    JanelasDeInicio::RegistraEstado(
        QStringLiteral("Radudo"),
        [](QWidget *w) {
            // The cast is unchecked, here and in the other pairs: the name registered must belong
            // to windows of exactly this type.
            auto *r = static_cast<Radudo *>(w);
            return Valores{{QStringLiteral("linha"), QString::number(r->Linha())},
                           {QStringLiteral("indice"), QString::number(r->Combo1->currentIndex())},
                           {QStringLiteral("topo"), QString::number(r->RichTextBox2->BlocoNoTopo())}};
        },
        [](QWidget *w, const Valores &v) {
            bool ok1 = false, ok2 = false;
            const int line = v.value(QStringLiteral("linha")).toInt(&ok1);
            const int index = v.value(QStringLiteral("indice")).toInt(&ok2);
            // Line and index are needed together; if either is missing or not a number, the reader
            // stays as it opened. The top block is optional: without a readable value toInt gives
            // 0.
            if (ok1 && ok2)
                static_cast<Radudo *>(w)->Retoma(line, index, v.value(QStringLiteral("topo")).toInt());
        });

    // The searches: the text and the options as they were, and the results computed again.
    JanelasDeInicio::RegistraEstado(
        QStringLiteral("Busca"),
        [](QWidget *w) {
            auto *b = static_cast<Busca *>(w);
            // Only the testament last searched is recorded, with its own start position; the
            // position held for the other one is not kept.
            return Valores{{QStringLiteral("texto"), b->Text1->text()},
                           {QStringLiteral("inteira"), sim(b->Check1->isChecked())},
                           {QStringLiteral("maiusculas"), sim(b->Check2->isChecked())},
                           {QStringLiteral("testamento"), b->Ultimo() == Testamento::Velho ? QStringLiteral("V") : QStringLiteral("N")},
                           {QStringLiteral("inicio"), QString::number(b->Inicio(b->Ultimo()))}};
        },
        [](QWidget *w, const Valores &v) {
            auto *b = static_cast<Busca *>(w);
            b->Text1->setText(v.value(QStringLiteral("texto")));
            b->Check1->setChecked(ligado(v, QStringLiteral("inteira")));
            b->Check2->setChecked(ligado(v, QStringLiteral("maiusculas")));
            // Comes after the text and the boxes are set, since Retoma receives only the testament
            // and the position. Anything other than "V", even a missing value, means the New
            // Testament, and an unreadable position becomes 0.
            b->Retoma(v.value(QStringLiteral("testamento")) == QLatin1String("V") ? Testamento::Velho : Testamento::Novo,
                      v.value(QStringLiteral("inicio")).toLongLong());
        });

    JanelasDeInicio::RegistraEstado(
        QStringLiteral("FrmSelecionar"),
        [](QWidget *w) {
            auto *s = static_cast<FrmSelecionar *>(w);
            // The report flag uses isHidden, which tells whether the panel itself was hidden;
            // isVisible would also be false whenever a window around it is not on screen.
            return Valores{{QStringLiteral("texto"), s->Text1->text()},
                           {QStringLiteral("qualquer"), sim(s->Im1->Marcada())},
                           {QStringLiteral("todos"), sim(s->im2->Marcada())},
                           {QStringLiteral("maiusculas"), sim(s->Im3->Marcada())},
                           {QStringLiteral("inteira"), sim(s->Im4->Marcada())},
                           {QStringLiteral("escopo"), QString::number(int(s->Escopo()))},
                           {QStringLiteral("relatorio"), sim(!s->Picture4->isHidden())}};
        },
        [](QWidget *w, const Valores &v) {
            auto *s = static_cast<FrmSelecionar *>(w);
            s->Text1->setText(v.value(QStringLiteral("texto")));
            s->Im1->SetMarcada(ligado(v, QStringLiteral("qualquer")));
            s->im2->SetMarcada(ligado(v, QStringLiteral("todos")));
            s->Im3->SetMarcada(ligado(v, QStringLiteral("maiusculas")));
            s->Im4->SetMarcada(ligado(v, QStringLiteral("inteira")));
            bool ok = false;
            const int scope = v.value(QStringLiteral("escopo")).toInt(&ok);
            // The saved number is checked before it becomes an enum value, which relies on Biblia
            // being the lowest and Novo the highest. With "99" or no number at all, the window
            // keeps the scope it opened with.
            if (ok && scope >= int(Selecao::Escopo::Biblia) && scope <= int(Selecao::Escopo::Novo))
                s->SetEscopo(Selecao::Escopo(scope));
            // Must stay last: Pesquisar takes no arguments, so text, options and scope have to be
            // in place. It runs only if the report was showing and the text is more than spaces.
            if (ligado(v, QStringLiteral("relatorio")) && !s->Text1->text().trimmed().isEmpty())
                s->Pesquisar();
        });

    JanelasDeInicio::RegistraEstado(
        QStringLiteral("FrmDic"),
        [](QWidget *w) { return Valores{{QStringLiteral("palavra"), static_cast<FrmDic *>(w)->Text1->text()}}; },
        [](QWidget *w, const Valores &v) {
            // An absent key leaves the box as it is, while a recorded empty word does clear it.
            if (v.contains(QStringLiteral("palavra")))
                static_cast<FrmDic *>(w)->Text1->setText(v.value(QStringLiteral("palavra")));
        });
}
