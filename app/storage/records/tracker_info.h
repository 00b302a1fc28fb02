// A connection or a request, as the core reports it.
#pragma once

#include "base/record.h"
#include "storage/settings/dns.h"

#include <QDateTime>

namespace veltora {

struct Metadata {
    qint64 uid = 0;
    QString network;
    QString sourceIP;
    QString sourcePort;
    QString destinationIP;
    QString destinationPort;
    QString host;
    std::optional<DnsMode> dnsMode;
    QString process;
    QString processPath;
    QString remoteDestination;
    QStringList sourceGeoIP;
    QStringList destinationGeoIP;
    QString destinationIPASN;
    QString sourceIPASN;
    QString specialRules;
    QString specialProxy;
    bool operator==(const Metadata&) const = default;
};
BOOST_DESCRIBE_STRUCT(Metadata, (),
                      (uid, network, sourceIP, sourcePort, destinationIP, destinationPort, host, dnsMode, process,
                       processPath, remoteDestination, sourceGeoIP, destinationGeoIP, destinationIPASN, sourceIPASN,
                       specialRules, specialProxy))

struct TrackerInfo {
    QString id;
    qint64 upload = 0;
    qint64 download = 0;
    QDateTime start;
    Metadata metadata;
    QStringList chains;
    QString rule;
    QString rulePayload;
    std::optional<qint64> downloadSpeed;
    std::optional<qint64> uploadSpeed;
    bool operator==(const TrackerInfo&) const = default;
};
BOOST_DESCRIBE_STRUCT(TrackerInfo, (),
                      (id, upload, download, start, metadata, chains, rule, rulePayload, downloadSpeed, uploadSpeed))

inline void describeForm(RecordForm<TrackerInfo>& form) {
    using T = TrackerInfo;
    form.require(&T::id, &T::start, &T::metadata, &T::chains, &T::rule, &T::rulePayload);
}

} // namespace veltora
