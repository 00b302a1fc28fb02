// What a test program needs of Qt's web engine to open the service center.
#pragma once

#include <QtGlobal>

namespace veltora::test {

/// The web view draws through a context shared with the window's, which must be asked for before the application
/// exists: call this from a static initializer. As root, the engine's own sandbox would end the process.
bool prepareWebEngine();

/// Under the sanitizers the engine's own code fails their checks, so a test of the web view skips itself there.
bool isBuiltWithSanitizers();

/// Keeps out the warnings that Qt 6.4's web engine gives about its own QML types and the software renderer, whatever
/// the page does, while it lives. Every other warning still fails the test.
class WebEngineNoiseFilter {
public:
    WebEngineNoiseFilter();
    ~WebEngineNoiseFilter();
    WebEngineNoiseFilter(const WebEngineNoiseFilter&) = delete;
    WebEngineNoiseFilter& operator=(const WebEngineNoiseFilter&) = delete;

private:
    QtMessageHandler m_previous;
};

} // namespace veltora::test
