// Sarvinel — the "Ignorar acentos" box the three search windows share.
#include "search/windows/CaixaAcentos.h"

#include "search/Preferencias.h"

// Ticks itself from the stored preference and saves each later change.
CaixaAcentos::CaixaAcentos(QWidget *matchCase, QWidget *parent)
    : QCheckBox(QStringLiteral("Ignorar acentos"), parent)
{
    setObjectName(QStringLiteral("CheckAcentos"));
    setToolTip(QStringLiteral("Encontra \"coração\" ao digitar \"coracao\", sem diferenciar maiúsculas"));
    setChecked(Preferencias::IgnorarAcentos());
    // Set by hand, since toggled is connected only below; that order also keeps the loaded value
    // from being saved again.
    matchCase->setEnabled(!isChecked());
    connect(this, &QCheckBox::toggled, this, [matchCase](bool on) {
        matchCase->setEnabled(!on);
        Preferencias::DefineIgnorarAcentos(on);
    });
}
