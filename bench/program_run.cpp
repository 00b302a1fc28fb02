/*
 * Starts a program in a controlled environment and sorts its output into frame times and a log.
 * The signals of the process feed both, so they grow as its output is read. The waiting
 * measurements go through waitFor(), which gives up once the process has ended and puts the end of
 * the log into the error.
 */
#include "program_run.h"

#include "base/error.h"
#include "support/waiting.h"

#include <QFile>

#include <algorithm>
#include <ranges>

namespace veltora::bench {
namespace {

QProcessEnvironment offscreenEnvironment(const QProcessEnvironment& added) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Programs look for these in lower or upper case, so both go; otherwise the proxy of the
    // machine could change the run.
    for (const char* variable : {"http_proxy", "https_proxy", "all_proxy", "no_proxy"}) {
        environment.remove(variable);
        environment.remove(QString(variable).toUpper());
    }
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QT_QUICK_BACKEND", "software");
    // Qt's own line for each frame that it renders.
    environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop.debug=true");
    environment.insert("LC_ALL", "C.UTF-8");
    environment.insert("LANGUAGE", "en");
    // Comes last, so that the caller's values win over those above.
    environment.insert(added);
    return environment;
}

} // namespace

ProgramRun::ProgramRun(const QString& path, const QProcessEnvironment& environment) {
    m_process.setProcessEnvironment(offscreenEnvironment(environment));
    QObject::connect(&m_process, &QProcess::readyReadStandardError, [this] { readOutput(); });
    QObject::connect(&m_process, &QProcess::readyReadStandardOutput,
                     [this] { m_log += m_process.readAllStandardOutput(); });
    // Started before the process, so that the time to the first frame includes launching it.
    m_sinceStart.start();
    m_process.start(path, {});
    if (!m_process.waitForStarted()) {
        throw Error("Cannot run " + path);
    }
}

ProgramRun::~ProgramRun() {
    m_process.terminate();
    if (!m_process.waitForFinished(10'000)) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

// Output arrives in pieces that may end in the middle of a line, and m_errors keeps the unfinished
// rest. "Frame ren" followed by "dered" and a line end counts as one frame, at the time the second
// piece is read.
void ProgramRun::readOutput() {
    m_errors += m_process.readAllStandardError();
    qsizetype end = 0;
    while ((end = m_errors.indexOf('\n')) >= 0) {
        const QByteArray line = m_errors.first(end);
        m_errors.remove(0, end + 1);
        // Without its first letter the text matches "Frame" as well as "frame". These lines stay
        // out of the log.
        if (line.contains("rame rendered")) {
            m_frameTimes.push_back(elapsedMs());
        } else {
            m_log += line + '\n';
        }
    }
}

double ProgramRun::firstFrameMs() {
    waitFor("the first frame", [this] { return !m_frameTimes.empty(); });
    return m_frameTimes.front();
}

qsizetype ProgramRun::framesSince(double sinceMs) const {
    return std::ranges::count_if(m_frameTimes, [sinceMs](double time) { return time > sinceMs; });
}

void ProgramRun::waitFor(const char* what, const std::function<bool()>& condition) {
    bool holds = false;
    (void)test::waitUntil([&] { return (holds = condition()) || m_process.state() == QProcess::NotRunning; });
    if (!holds) {
        // Fetches what the program wrote last, which often tells why it ended.
        readOutput();
        throw Error(QString("%1 never came from %2. Its log:\n%3")
                        .arg(what, m_process.program(), QString::fromUtf8(m_log.right(4000))));
    }
}

double ProgramRun::settledResidentMiB() {
    // Two seconds within one per cent of each other, sampled every quarter of a second.
    constexpr std::size_t sampleCount = 9;
    std::vector<double> samples;
    QElapsedTimer sinceSample;
    sinceSample.start();
    const auto isSettled = [&] {
        // The condition may be asked far more often than a sample is due. Nine samples 250 ms
        // apart span eight gaps, which makes the two seconds.
        if (sinceSample.elapsed() < 250) {
            return false;
        }
        sinceSample.restart();
        samples.push_back(residentMiB());
        if (samples.size() < sampleCount) {
            return false;
        }
        // Only the newest nine count, so early growth drops out. Between 200 and 201.5 MiB is
        // steady, as 1.5 is below 2.015.
        const auto [least, most] = std::ranges::minmax(samples | std::views::drop(samples.size() - sampleCount));
        return most - least <= most / 100;
    };
    waitFor("a steady resident memory", isSettled);
    return samples.back();
}

double ProgramRun::residentMiB() const {
    QFile status(QString("/proc/%1/status").arg(m_process.processId()));
    if (!status.open(QIODevice::ReadOnly)) {
        throw Error("Cannot read the memory of " + m_process.program());
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            // The kernel gives the figure in kB after the label: "VmRSS: 204800 kB" becomes 200
            // MiB.
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
        }
    }
    throw Error("The system tells no resident memory");
}

} // namespace veltora::bench
