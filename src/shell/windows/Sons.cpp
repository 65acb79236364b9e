// Sarvinel — short sounds.
#include "shell/windows/Sons.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

#include "common/PastaPrograma.h"

namespace Sons {

namespace {

// The sounds played so far, kept for the next time: they belong to the application and go
// with it at exit.
class Efeitos : public QObject
{
public:
    using QObject::QObject;
    QHash<QString, QSoundEffect *> porArquivo;
    QPointer<QSoundEffect> ultimo;
};

Efeitos *efeitos()
{
    static QPointer<Efeitos> cache;
    if (!cache && QCoreApplication::instance()) {
        cache = new Efeitos(QCoreApplication::instance());
        cache->setObjectName(QStringLiteral("Sons"));
    }
    return cache;
}

} // namespace

void Toca(const QString &programFile)
{
    const QString path = PastaPrograma::Arquivo(programFile);
    Efeitos *cache = efeitos();
    if (!cache || !QFileInfo(path).isFile())
        return;
    QSoundEffect *&effect = cache->porArquivo[path];
    if (!effect) {
        effect = new QSoundEffect(cache);
        effect->setSource(QUrl::fromLocalFile(path));
    }
    // One sound at a time: a new one cuts short the one still playing.
    if (cache->ultimo && cache->ultimo != effect && cache->ultimo->isPlaying())
        cache->ultimo->stop();
    cache->ultimo = effect;
    effect->play();
}

} // namespace Sons
