/*
 * Decides which connections or requests a list shows and puts their records into words. The filter
 * and the texts are plain functions of their arguments, and the current time is passed in too. The
 * title, subtitle and detail rows draw on the same record, with shared helpers for process,
 * traffic and ports so that these read alike in each place.
 */
#include "dashboard/connections/tracker_filter.h"

#include "l10n/messages.h"
#include "l10n/relative_time.h"
#include "storage/records/traffic.h"

namespace veltora {
namespace {

// A user id of 0 is left out: process "curl" with id 1000 gives "curl(1000)", with id 0 just
// "curl".
QString processText(const TrackerInfo& item) {
    const Metadata& metadata = item.metadata;
    return metadata.uid != 0 ? QString("%1(%2)").arg(metadata.process).arg(metadata.uid) : metadata.process;
}

QString trafficText(qint64 bytes) {
    return trafficShowText(trafficShowOf(static_cast<double>(bytes)));
}

QString joinedWithPort(const QString& address, const QString& port) {
    return port.isEmpty() ? address : address + ":" + port;
}

} // namespace

// An item must meet every keyword and then the query in at least one field. A keyword has to equal
// the process or a chain entry exactly, case included, while the query may match any part in
// either case. No keywords and an empty query let everything through. Chain names are searched as
// one joined text, so "bc" also finds the chains "ab" and "cd".
bool matchesTrackerFilter(const TrackerInfosState& state, const TrackerInfo& item) {
    const Metadata& metadata = item.metadata;
    const bool hasKeywords = std::ranges::all_of(state.keywords, [&](const QString& keyword) {
        return keyword == metadata.process || item.chains.contains(keyword);
    });
    if (!hasKeywords) {
        return false;
    }
    const QString untrimmed = state.query.toLower();
    const QString query = untrimmed.trimmed();
    const auto has = [](const QString& text, const QString& part) { return text.contains(part, Qt::CaseInsensitive); };
    // The destination is searched untrimmed, so blanks around the query never find it there.
    return has(metadata.network, query) || has(metadata.host, query) || has(metadata.destinationIP, untrimmed) ||
           has(metadata.process, query) || has(item.chains.join(QString()), query);
}

QString connectionTitle(const TrackerInfo& item) {
    const Metadata& metadata = item.metadata;
    const QStringList targets = filtered(QStringList{metadata.host, metadata.destinationIP},
                                         [](const QString& part) { return !part.isEmpty(); });
    return metadata.network + "://" + targets.join('/') + ":" + metadata.destinationPort;
}

QString connectionSubtitle(const TrackerInfo& item, const QDateTime& now) {
    QStringList parts{relativeTimeText(item.start, now)};
    // Trimmed for the test as well, so that a process name of blanks adds no empty part between
    // the dots.
    if (const QString process = processText(item).trimmed(); !process.isEmpty()) {
        parts.append(process);
    }
    parts.append(trafficText(item.upload) + " ↑ " + trafficText(item.download) + " ↓");
    return parts.join(" · ");
}

QString detailProcessText(const TrackerInfo& item) {
    return processText(item);
}

QList<DetailRow> connectionDetailRows(const TrackerInfo& item) {
    const Metadata& metadata = item.metadata;
    // A rule "Domain" with payload "abc" reads "Domain(abc)"; without a payload the brackets are
    // dropped too.
    const QString rule = item.rulePayload.isEmpty() ? item.rule : item.rule + "(" + item.rulePayload + ")";
    // The order here is the order on the page. Source and destination stay empty without an
    // address, even when a port is known; otherwise a bare ":443" would survive the filter below.
    const QList<DetailRow> all{
        {messages::creationTime(), item.start.toString("yyyy-MM-dd HH:mm:ss")},
        {messages::process(), detailProcessText(item)},
        {messages::networkType(), metadata.network},
        {messages::rule(), rule},
        {messages::host(), metadata.host},
        {messages::source(),
         metadata.sourceIP.isEmpty() ? QString() : joinedWithPort(metadata.sourceIP, metadata.sourcePort)},
        {messages::destination(), metadata.destinationIP.isEmpty()
                                      ? QString()
                                      : joinedWithPort(metadata.destinationIP, metadata.destinationPort)},
        {messages::upload(), trafficText(item.upload)},
        {messages::download(), trafficText(item.download)},
        {messages::destinationGeoIP(), metadata.destinationGeoIP.join(' ')},
        {messages::destinationIPASN(), metadata.destinationIPASN},
        {messages::dnsMode(), metadata.dnsMode ? nameOf(*metadata.dnsMode) : QString()},
        {messages::specialProxy(), metadata.specialProxy},
        {messages::specialRules(), metadata.specialRules},
        {messages::remoteDestination(), metadata.remoteDestination},
    };
    // Rows are recognised by their translated label, so these entries must use the same messages
    // as the rows above. They stay even when their value is empty.
    const QStringList alwaysShown{messages::creationTime(), messages::networkType(), messages::rule(),
                                  messages::upload(), messages::download()};
    return filtered(all, [&](const DetailRow& row) { return !row.value.isEmpty() || alwaysShown.contains(row.label); });
}

} // namespace veltora
