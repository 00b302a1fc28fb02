// The entry point of every test program: an application without a display, in which any Qt or QML warning fails.
#include "support/waiting.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThreadPool>
#include <gmock/gmock.h>

namespace {

void failOnWarning(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg) {
        std::puts(qPrintable(message));
    } else {
        ADD_FAILURE() << "Qt warning: " << qPrintable(message);
    }
}

/// Lets the tasks that a test left behind unwind, so that they neither leak nor disturb the next one.
class Sweeper : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo& /*test*/) override {
        QThreadPool::globalInstance()->waitForDone();
        veltora::test::processPendingEvents();
    }
};

} // namespace

// NOLINTNEXTLINE: the name is LeakSanitizer's.
extern "C" const char* __lsan_default_suppressions() {
    // QSGTexture is Qt's software renderer, which keeps a texture that was still shown when its window went;
    // CRYPTO_zalloc is OpenSSL's state of a pooled thread that the thread's end does not always free.
    return "leak:libfontconfig\nleak:libdbus-1\nleak:libglib-2.0\nleak:libgobject-2.0\nleak:QSGTexture::QSGTexture\n"
           "leak:CRYPTO_zalloc\n";
}

int main(int argc, char** argv) {
    // Whatever a test asks of the user's directories lands in one of its own.
    const QTemporaryDir scratch;
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"}) {
        qputenv(variable, scratch.path().toLocal8Bit());
    }
    for (const char* variable : {"http_proxy", "https_proxy", "all_proxy", "no_proxy"}) {
        qunsetenv(variable);
        qunsetenv(QByteArray(variable).toUpper());
    }
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");

    testing::InitGoogleMock(&argc, argv);
    const QGuiApplication application(argc, argv);
    qInstallMessageHandler(failOnWarning);
    testing::UnitTest::GetInstance()->listeners().Append(new Sweeper);
    const int status = RUN_ALL_TESTS();
    qInstallMessageHandler(nullptr);
    return status;
}
