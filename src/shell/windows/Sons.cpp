// Sarvinel — short sounds.
#include "shell/windows/Sons.h"

#include <QFileInfo>
#include <QHash>
#include <QSoundEffect>
#include <QUrl>

#include "common/PastaPrograma.h"

namespace Sons {

void Toca(const QString &programFile)
{
    static QHash<QString, QSoundEffect *> effects;
    const QString path = PastaPrograma::Arquivo(programFile);
    if (!QFileInfo::exists(path))
        return;
    QSoundEffect *&effect = effects[path];
    if (!effect) {
        effect = new QSoundEffect;
        effect->setSource(QUrl::fromLocalFile(path));
    }
    effect->play();
}

} // namespace Sons
