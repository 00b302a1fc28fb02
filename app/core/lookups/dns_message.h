// The two DNS messages of a TXT look-up (RFC 1035).
#pragma once

#include <QStringList>

namespace veltora {

/// Fails for a name that DNS cannot carry.
QByteArray buildTxtQuery(const QString& name, quint16 id);

/// One text per TXT record. Takes any bytes: fails unless they are a whole, successful answer to the query `id`.
QStringList parseTxtAnswer(QByteArrayView message, quint16 id);

} // namespace veltora
