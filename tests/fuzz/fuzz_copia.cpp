// Sarvinel fuzzing — the backup archive reader takes any file: it refuses or gives members whose
// names stay inside the folder, within the size limits, and what it gives writes back and reads
// again the same.
#include <QByteArray>
#include <QString>

#include "Apoio.h"
#include "notes/ArquivoZip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString error;
    const auto members = ArquivoZip::Le(Apoio::Bytes(data, size), &error);
    if (!members) {
        EXIGE(!error.isEmpty(), QStringLiteral("refused without a reason"));
        return 0;
    }
    qint64 total = 0;
    for (const ArquivoZip::Membro &m : *members) {
        EXIGE(ArquivoZip::NomeSeguro(m.nome), m.nome);
        EXIGE(m.dados.size() <= ArquivoZip::MaxPorMembro, m.nome);
        total += m.dados.size();
    }
    EXIGE(members->size() <= ArquivoZip::MaxMembros, QString::number(members->size()));
    EXIGE(total <= ArquivoZip::MaxTotal, QString::number(total));
    QByteArray again;
    EXIGE(ArquivoZip::Escreve(*members, &again, &error), error);
    const auto back = ArquivoZip::Le(again, &error);
    EXIGE(back && back->size() == members->size(), error);
    for (qsizetype i = 0; i < back->size(); ++i)
        EXIGE(back->at(i).nome == members->at(i).nome && back->at(i).dados == members->at(i).dados, members->at(i).nome);
    return 0;
}
