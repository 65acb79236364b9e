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
    static QSoundEffect *last = nullptr;
    const QString path = PastaPrograma::Arquivo(programFile);
    if (!QFileInfo::exists(path))
        return;
    QSoundEffect *&effect = effects[path];
    if (!effect) {
        effect = new QSoundEffect;
        effect->setSource(QUrl::fromLocalFile(path));
    }
    // One sound at a time: a new one cuts short the one still playing.
    if (last && last != effect && last->isPlaying())
        last->stop();
    last = effect;
    effect->play();
}

} // namespace Sons
