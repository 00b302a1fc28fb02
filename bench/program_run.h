// A whole program run offscreen and watched from outside: when it draws, what it logs, how much memory it holds. Qt
// itself reports each frame that it renders, so the program needs no hook for this.
#pragma once

#include <QElapsedTimer>
#include <QProcess>

#include <functional>
#include <vector>

namespace veltora::bench {

class ProgramRun {
public:
    /// `environment` is added to the offscreen one that every run gets.
    ProgramRun(const QString& path, const QProcessEnvironment& environment = {});
    /// Asks it to quit, as the system does at log-out, and kills it if it does not.
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    /// Milliseconds from the start of the process to its first frame; waits for it.
    double firstFrameMs();
    /// Frames that have been drawn after `sinceMs`, milliseconds after the start.
    qsizetype framesSince(double sinceMs) const;
    double elapsedMs() const { return static_cast<double>(m_sinceStart.nsecsElapsed()) / 1e6; }
    /// Writes to its standard input.
    void send(QByteArrayView text) { m_process.write(text.data(), text.size()); }
    /// Whether a line of its log holds `text`.
    bool hasLogged(QByteArrayView text) const { return m_log.contains(text); }
    qsizetype loggedSize() const { return m_log.size(); }

    /// Waits for the condition, and fails the figure with `what` and the log when it never holds.
    void waitFor(const char* what, const std::function<bool()>& condition);
    /// Resident memory in MiB, once it has stopped growing.
    double settledResidentMiB();

private:
    void readOutput();
    double residentMiB() const;

    QProcess m_process;
    QElapsedTimer m_sinceStart;
    QByteArray m_log;
    QByteArray m_errors;
    std::vector<double> m_frameTimes;
};

} // namespace veltora::bench
