/*
 * Prepares the process for the web engine and filters its known noise out of Qt's messages,
 * passing the rest to the handler installed before.
 */
#include "support/account/web_engine.h"

#include <QCoreApplication>
#include <unistd.h>

namespace veltora::test {
namespace {

// A message handler is a plain function without an object, so the handler it forwards to is kept
// here.
QtMessageHandler outerHandler = nullptr;

void droppingEngineNoise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains("is neither a QObject, nor default- and copy-constructible") ||
        message.contains("No suitable graphics backend found") || message.trimmed().isEmpty()) {
        return;
    }
    outerHandler(type, context, message);
}

} // namespace

bool prepareWebEngine() {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (geteuid() == 0) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    return true;
}

// The checks are nested because a compiler without __has_feature could not parse them in one
// condition.
bool isBuiltWithSanitizers() {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#endif
#endif
    return false;
}

WebEngineNoiseFilter::WebEngineNoiseFilter() : m_previous(qInstallMessageHandler(droppingEngineNoise)) {
    outerHandler = m_previous;
}

WebEngineNoiseFilter::~WebEngineNoiseFilter() {
    qInstallMessageHandler(m_previous);
}

} // namespace veltora::test
