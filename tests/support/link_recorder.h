// Stands in for the desktop, which would otherwise start a browser or a mail program.
#pragma once

#include <QObject>
#include <QUrl>

namespace veltora::test {

class LinkRecorder : public QObject {
    Q_OBJECT

public:
    QList<QUrl> links;

public slots:
    void open(const QUrl& link) { links << link; }
};

} // namespace veltora::test
