// Sarvinel tests — the program's local site for the online tests, and the folders around it.
#pragma once

#include <QDir>
#include <QFile>
#include <QTest>

#include "SiteLocal.h"
#include "common/Globais.h"
#include "common/PastaPrograma.h"
#include "online/Audio.h"
#include "online/Site.h"
#include "online/Transferencia.h"
#include "scripture/BookTable.h"
#include "support/TestSupport.h"

namespace SiteDeTeste {

// Starts the site on a free port and points the program at it, with the waits shortened.
inline bool Prepara(SiteLocal &site)
{
    TestSupport::requireIsolatedHome();
    // The shared data folder (the last one) is the test's own; the system's stay readable
    // before it, for the media libraries' settings schemas.
    qputenv("XDG_DATA_DIRS", QFile::encodeName(QStringLiteral("/usr/local/share:/usr/share:") + QDir::homePath()
                                               + QStringLiteral("/comum")));
    QDir().mkpath(qEnvironmentVariable("TEMP"));
    QDir().mkpath(QDir::homePath() + QStringLiteral("/comum"));
    PastaPrograma::Define(TestSupport::programDir());
    if (!site.Inicia(0))
        return false;
    Site::Define(site.Base());
    Transferencia::DefineEscalaDeTempo(0.1);
    return true;
}

// Every case starts with a well-behaved site and no downloaded audio.
inline void Reinicia(SiteLocal &site)
{
    site.LimpaFalhas();
    site.LimpaPedidos();
    site.Recusa(false);
    site.SomaVerdadeira();
    site.DefineVersao(Globais::VersaoPrograma);
    site.DefineObrigatoria(false);
    site.DefineStreaming(SiteLocal::Streaming::Pasta);
    site.DefineArquivo(SiteLocal::Arquivo::PastaPropria);
    Transferencia::DefineEscalaDeTempo(0.1);
    site.DefineIntervaloDaGota(100); // one byte a second, on the same shortened clock
    site.DefineInstalador(QByteArrayLiteral("instalador de teste do Sarvinel\n"));
    QDir(Audio::PastaLocal()).removeRecursively();
}

// Fills the local audio folder with every chapter file but those of the last book from
// \a firstMissing on.
inline void PreencheAteApocalipse(int firstMissing)
{
    QDir().mkpath(Audio::PastaLocal());
    for (int ordinal = 1; ordinal <= BookTable::NumLivros; ++ordinal) {
        const Livro *book = BookTable::PorOrdinal(ordinal);
        for (int c = 1; c <= book->capitulos; ++c)
            if (ordinal < BookTable::NumLivros || c < firstMissing)
                QFile(Audio::ArquivoLocal(book->nome, c)).open(QIODevice::WriteOnly);
    }
}

} // namespace SiteDeTeste
