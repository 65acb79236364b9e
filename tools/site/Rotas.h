// Sarvinel — the local site's answers: what each address says, as bodies read piece by piece.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

#include "SiteLocal.h"
#include "common/Globais.h"

class QUrlQuery;

namespace SiteInterno {

// A body read piece by piece: a fixed text, a file, or a generated run of bytes.
struct Corpo {
    qint64 tamanho = 0;
    std::function<QByteArray(qint64 inicio, qint64 tamanho)> ler;
};

inline Corpo CorpoDe(const QByteArray &bytes)
{
    return {bytes.size(), [bytes](qint64 inicio, qint64 n) { return bytes.mid(inicio, n); }};
}

struct Resposta {
    int status = 200;
    QByteArray tipo;
    Corpo corpo;
};

inline const QByteArray TipoTexto = QByteArrayLiteral("text/plain; charset=utf-8");
inline const QByteArray TipoHtml = QByteArrayLiteral("text/html; charset=utf-8");

// 404 with a short HTML body.
Resposta NaoEncontrada();

// Every address the program asks for, and what the site was told to say there.
struct Rotas {
    const SiteLocal *site = nullptr; // its port and its folder
    QString versao = Globais::VersaoPrograma;
    bool obrigatoria = false;
    QByteArray instalador = QByteArrayLiteral("instalador de teste do Sarvinel\n");
    std::optional<QString> soma;
    SiteLocal::Streaming streaming = SiteLocal::Streaming::Pasta;
    SiteLocal::Arquivo arquivo = SiteLocal::Arquivo::PastaPropria;
    // Where the chapters it had no recording of are kept once made; empty: none are made.
    QString armazem;
    mutable int geradas = 0;

    // The answer to a safe path (already decoded, no "." or ".." steps) and its query.
    Resposta Responde(const QString &caminho, const QUrlQuery &consulta) const;

private:
    Resposta audioPhp(const QUrlQuery &consulta) const;
    Resposta arquivoDeCapitulo(const QString &nome) const;
    Resposta arquivoDaRaiz(const QString &relativo, const QByteArray &tipo) const;
};

} // namespace SiteInterno
