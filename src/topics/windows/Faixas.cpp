// Sarvinel — the pieces the reading windows are drawn with.
#include "topics/windows/Faixas.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QWidget>

#include "shell/windows/Figuras.h"

namespace Faixas {

// Builds two pieces the topic windows share: a coloured strip that carries captions, and a small
// holder with two tool buttons. Neither is placed here; the calling window moves them. The button
// pointers come back through out-parameters that must be valid, since both are written
// unconditionally, and each widget belongs to its parent.
QWidget *Faixa(QWidget *parent, const char *name, const QString &background)
{
    auto *w = new QWidget(parent);
    w->setObjectName(QLatin1String(name));
    w->setAttribute(Qt::WA_StyledBackground);
    // The #name selector limits the background to the strip itself, while labels inside stay
    // transparent and let it show through.
    w->setStyleSheet(QStringLiteral("#%1 { background: %2; } QLabel { color: #ffffff; background: transparent; }")
                         .arg(QLatin1String(name), background));
    return w;
}

QWidget *Icones(QWidget *parent, const char *name, int wordIndex, QToolButton **word, QToolButton **print)
{
    auto *holder = new QWidget(parent);
    holder->setObjectName(QLatin1String(name));
    auto *icons = new QHBoxLayout(holder);
    icons->setContentsMargins(0, 0, 0, 0);
    icons->setSpacing(2);
    *word = Figuras::BotaoDaJanela(holder, wordIndex, QStringLiteral("Abrir texto no Word"),
                                   QStringLiteral("document-export"), QStringLiteral("W"));
    (*word)->setObjectName(QStringLiteral("Image%1").arg(wordIndex));
    *print = Figuras::BotaoDaJanela(holder, 3, QStringLiteral("Imprimir"), QStringLiteral("document-print"),
                                    QStringLiteral("I"));
    (*print)->setObjectName(QStringLiteral("Image3"));
    icons->addWidget(*word);
    icons->addWidget(*print);
    holder->adjustSize();
    return holder;
}

} // namespace Faixas
