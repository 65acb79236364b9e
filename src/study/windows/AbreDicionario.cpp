// Sarvinel — opening the dictionary and the passage pop-up from any window.
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "scripture/Passagem.h"
#include "shell/windows/Principal.h"
#include "study/windows/ConsultaSobMouse.h"
#include "study/windows/FrmDic.h"
#include "study/windows/FrmExibe.h"

namespace Consulta {

// Opens the dictionary on a word, or the pop-up on a passage, for whichever window asks.
// AbreDicionario reuses the first dictionary, in creation order, that is showing an entry, and
// otherwise makes a new window, inside the main frame when there is one.
void AbreDicionario(QWidget *from, const QString &word)
{
    Q_UNUSED(from)
    Principal *frame = Principal::Instancia();
    if (frame) {
        // An open dictionary showing an entry is recognised by its caption.
        for (QMdiSubWindow *sub : frame->MdiArea()->subWindowList(QMdiArea::CreationOrder)) {
            auto *dic = qobject_cast<FrmDic *>(sub->widget());
            if (dic && dic->windowTitle().startsWith(QLatin1String("Dic - "))) {
                frame->MdiArea()->setActiveSubWindow(sub);
                sub->raise();
                dic->Text1->setText(word);
                return;
            }
        }
    }
    auto *dic = new FrmDic;
    dic->Text1->setText(word);
    if (frame) {
        frame->AbreJanela(dic, 4);
    } else {
        // With no frame the window has no parent to delete it, so it deletes itself on closing.
        dic->setAttribute(Qt::WA_DeleteOnClose);
        dic->show();
    }
}

bool AbrePassagem(QWidget *caller, const QString &reference)
{
    QString ref = reference;
    const QString passage = Passagem::TextoDaReferencia(ref);
    // False tells Clica that nothing was shown, so it may try the dictionary instead.
    if (passage.isEmpty())
        return false;
    FrmExibe::Mostra(caller, ref, passage);
    return true;
}

} // namespace Consulta
